/*
 * Flattens the shown part of the scene tree into a list, and searches that list by query. Viewer
 * walks depth first and appends a parent before its children, so a parent's index is smaller than
 * its child's and MatchStep can settle the whole list in one forward pass. QueryScene runs the
 * steps of a query in turn, each looking beneath the matches of the one before. The list is built
 * anew on each call, from the engine that is current then.
 */
#include "tools/drive/scene_view.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/templates/component_type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture.h"
#include "platform/widgets/touchable.h"

namespace zv {
namespace {

// Good for one View, which moves the collected list out.
class Viewer {
 public:
  std::vector<NodeView> View(const Node& root) {
    // The root itself is not listed. Its children get parent -1 and the identity transform, so
    // their own ToParent leads straight to the design space.
    for (Node* child : root.Children()) Visit(*child, -1, {});
    return std::move(views_);
  }

 private:
  void Visit(Node& node, int parent, const Transform& parent_to_design) {
    // Leaves out the whole subtree, as the children are reached only from here.
    if (!node.IsShown()) return;
    const Transform to_design = parent_to_design * node.ToParent();
    NodeView view{&node, parent, to_design.Apply(node.Area())};
    for (const Component* component : node.GetAll<Component>()) {
      NoteLinks(*component);
      Describe(*component, view);
    }
    // Owners are visited from the outside in, so reading their links backwards puts the nearest
    // first. This node's own components have been noted by now too.
    if (const auto links = links_.find(&node); links != links_.end()) {
      view.links.assign(links->second.rbegin(), links->second.rend());
    }
    // Must precede the children, which need this node's index as their parent.
    views_.push_back(std::move(view));
    const int index = static_cast<int>(views_.size()) - 1;
    for (Node* child : node.Children()) Visit(*child, index, to_design);
  }

  void NoteLinks(const Component& component) {
    const ComponentType* type = ComponentType::Of(component);
    if (!type) return;
    for (const ComponentType::Link* link : type->AllLinks()) {
      for (const Node* target : link->targets(component)) links_[target].push_back(link->name);
    }
  }

  // A component counts as the first kind that fits. Of several components with a text or a sprite
  // the last one wins, while handlers add up.
  static void Describe(const Component& component, NodeView& view) {
    const auto add_handlers = [&view](const Signal& signal) {
      for (const Signal::Binding& binding : signal.bindings)
        view.handlers.push_back(binding.handler);
    };
    if (const auto* label = dynamic_cast<const Label*>(&component)) {
      view.text = label->Text();
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&component)) {
      view.sprite = sprite->SpriteName();
    } else if (const auto* texture = dynamic_cast<const Texture*>(&component)) {
      view.sprite = texture->PictureName();
    } else if (const auto* touchable = dynamic_cast<const Touchable*>(&component)) {
      for (std::string& name : touchable->HandlerNames()) view.handlers.push_back(std::move(name));
    } else if (const auto* slider = dynamic_cast<const Slider*>(&component)) {
      add_handlers(slider->Changed());
    }
  }

  std::vector<NodeView> views_;
  std::unordered_map<const Node*, std::vector<std::string>> links_;
};

bool Matches(const NodeView& view, std::string_view step) {
  const auto holds = [](const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
  };
  if (step.starts_with('@')) return holds(view.handlers, step.substr(1));
  // A node without a text has an empty optional, which equals no string, not even an empty one.
  if (step.starts_with('=')) return view.text == step.substr(1);
  if (step.starts_with('#')) return view.sprite == step.substr(1);
  return view.node->Name() == step || holds(view.links, step);
}

// Takes "[n]" off the end of a step.
std::optional<std::size_t> TakeIndex(std::string_view& step) {
  // "_items[0]" gives 0 and leaves "_items". "Row[x]" holds no number and stays whole, as a name
  // to look for.
  const std::size_t open = step.rfind('[');
  std::size_t index = 0;
  if (open == step.npos || !step.ends_with(']') ||
      std::from_chars(step.begin() + open + 1, step.end(), index).ptr != step.end() - 1) {
    return std::nullopt;
  }
  step = step.substr(0, open);
  return index;
}

// `scope` marks the earlier step's matches, and is empty for the first step.
std::vector<bool> MatchStep(const std::vector<NodeView>& views, const std::vector<bool>& scope,
                            std::string_view step) {
  const std::optional<std::size_t> wanted = TakeIndex(step);
  // With no scope, every node is a candidate. Otherwise none is, until the loop finds it beneath a
  // match.
  std::vector<bool> below(views.size(), scope.empty());
  std::vector<bool> matches(views.size());
  std::size_t count = 0;
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (const int parent = views[i].parent; parent >= 0 && !scope.empty()) {
      // The parent comes earlier in the list, so its entry is final. A match is not below itself:
      // "A/A" needs an A inside another A.
      below[i] = below[parent] || scope[parent];
    }
    if (!below[i] || !Matches(views[i], step)) continue;
    // Without an index this holds for each match. With "[2]" it holds once two have been counted,
    // over the whole scope and not for each parent.
    matches[i] = wanted.value_or(count) == count;
    ++count;
  }
  return matches;
}

}  // namespace

std::vector<NodeView> ViewScene() {
  return Viewer().View(Engine::GetScene().Root());
}

std::vector<NodeView> QueryScene(std::string_view query) {
  std::vector<NodeView> views = ViewScene();
  std::vector<bool> matches;
  for (std::size_t start = 0; start <= query.size();) {
    // A text runs to the end, since it may hold a slash itself.
    const bool is_text = query.substr(start).starts_with('=');
    const std::string_view step =
        query.substr(start, is_text ? query.npos : query.find('/', start) - start);
    // A step that finds nothing still gives one false for each node. The scope is then not empty,
    // so the next step finds nothing instead of starting over.
    matches = MatchStep(views, matches, step);
    start += step.size() + 1;
  }
  std::vector<NodeView> found;
  for (std::size_t i = 0; i < views.size(); ++i) {
    // `parent` still counts in the full list, not in `found`.
    if (matches[i]) found.push_back(std::move(views[i]));
  }
  return found;
}

}  // namespace zv
