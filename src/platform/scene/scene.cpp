/*
 * Runs the frame: the scheduled components by phase, then the tasks that are due, then the burial
 * of what was destroyed. The schedule holds raw pointers, so destroyed nodes wait in dying_ and
 * their components leave the lists before the memory can go. A buried tree lives on only while a
 * Remains shares it.
 */
#include "platform/scene/scene.h"

namespace zv {
namespace {

void CollectComponents(const Node& node, std::vector<Component*>& found) {
  for (Component* component : node.GetAll<Component>()) found.push_back(component);
  for (const Node* child : node.Children()) CollectComponents(*child, found);
}

}  // namespace

Scene::Scene() : root_(*this, "") {
  // Nodes start hidden, and without this nothing below the root could be shown.
  root_.RefreshShown();
}

void Scene::Clear() {
  root_.MarkDestroyed();
  tasks_.DropOrphans();
  // The lists point into the nodes and must be empty before those are deleted below.
  scheduled_ = {};
  dying_.clear();
  while (!root_.children_.empty()) root_.children_.back()->Detach();
}

void Scene::Update() {
  for (auto& scheduled : scheduled_) RunPhase(scheduled);
  tasks_.ResumeDue();
  tasks_.DropOrphans();
  BuryTheDead();
}

void Scene::NotifyFocus(bool focused) {
  ForEachComponent([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::NotifyQuit() {
  ForEachComponent([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::ForEachComponent(const std::function<void(Component&)>& visit) {
  std::vector<Component*> components;
  // Collected beforehand, so a visit may change the tree. A component destroyed by an earlier
  // visit is skipped.
  CollectComponents(root_, components);
  for (Component* component : components) {
    if (!component->IsDestroyed()) visit(*component);
  }
}

void Scene::Schedule(Component& component) {
  component.scheduled_ = true;
  scheduled_[static_cast<int>(component.Phase())].push_back(&component);
}

void Scene::RunPhase(std::vector<Component*>& scheduled) {
  // The list grows when a step shows something.
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    Component& component = *scheduled[i];
    // Start runs once, and only when a frame is wanted. The question is asked again before Update,
    // because Start may hide or disable the component.
    if (component.WantsFrames() && !std::exchange(component.started_, true)) component.Start();
    if (component.WantsFrames()) component.Update();
  }
  std::erase_if(scheduled, [](Component* component) {
    // The flag must match the list: once cleared, Component::Schedule can add the component again.
    component->scheduled_ = component->WantsFrames();
    return !component->scheduled_;
  });
}

void Scene::BuryTheDead() {
  if (dying_.empty()) return;
  for (auto& scheduled : scheduled_) {
    std::erase_if(scheduled, [](const Component* component) { return component->IsDestroyed(); });
  }
  // A node that dies in one frame with its parent stays in that tree, where links may point at it.
  std::erase_if(dying_, [](const Node* node) { return node->Parent()->IsDestroyed(); });
  for (Node* node : std::exchange(dying_, {})) {
    const std::shared_ptr<Node> tree = node->Detach();
    // Lets a later KeepInMemory find the owner of this tree.
    tree->buried_as_ = tree;
    HandOverRemains(*tree, tree);
  }
}

void Scene::HandOverRemains(const Node& node, const std::shared_ptr<Node>& tree) {
  // Each record shares the whole tree, not just its own node.
  if (const auto remains = node.life_ ? node.life_->remains.lock() : nullptr) remains->tree = tree;
  for (const Node* child : node.children_) HandOverRemains(*child, tree);
}

}  // namespace zv
