/*
 * Shows text in its node's area and keeps the node's height and a backdrop in step with it.
 * SetText and SetString both end in Show, which hands the text to the block and then fits the
 * surroundings. Nothing is fitted before Awake, so text, style and backdrop may be set in any
 * order until then.
 */
#include "platform/widgets/label.h"

#include "platform/engine.h"
#include "platform/templates/schema.h"
#include "platform/text/translations.h"

namespace zv {

ZV_COMPONENT(Label) {
  // Makes a setter for one field of the style. It fits nothing by itself: after Awake, a new style
  // reaches the node's height and the backdrop at the next fit.
  const auto style = [](auto field) {
    return [field](Label& self, const auto& value) { self.block_.EditStyle().*field = value; };
  };
  schema.SetForm(ComponentType::Form::Element);
  schema.Property<std::string>("text", [](Label& self, const auto& text) { self.SetText(text); });
  schema.Property<StringId>("string", [](Label& self, StringId text) { self.SetString(text.id); });
  schema.Property<float>("font", style(&TextStyle::size));
  schema.Property<float>("lineHeight", style(&TextStyle::line_height));
  schema.Property<bool>("bold", style(&TextStyle::bold));
  schema.Property<Color>("color", style(&TextStyle::color));
  schema.Property<float>("outline", style(&TextStyle::outline));
  schema.Property<Color>("outlineColor", style(&TextStyle::outline_color));
  schema.Property<bool>("wrap", style(&TextStyle::wrap));
  schema.Property<bool>("markup", style(&TextStyle::markup));
  schema.Choice<TextAlign>(
      "align",
      {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
      style(&TextStyle::align));
  schema.Choice<TextAnchor>(
      "anchor",
      {{"top", TextAnchor::Top}, {"middle", TextAnchor::Middle}, {"bottom", TextAnchor::Bottom}},
      style(&TextStyle::anchor));
  schema.Choice<TextOverflow>("overflow",
                              {{"shrink", TextOverflow::Shrink}, {"grow", TextOverflow::Grow}},
                              style(&TextStyle::overflow));
  schema.Property("backdrop", &Label::backdrop_);
  schema.Property("padding", &Label::padding_);
}

void Label::SetText(std::string_view text) {
  // Zero marks plain text, which Retranslate must leave alone.
  string_id_ = 0;
  Show(text);
}

void Label::SetString(int id) {
  string_id_ = id;
  Show(Engine::GetTranslations().Get(id));
}

void Label::Retranslate() {
  if (string_id_ != 0) SetString(string_id_);
}

Rect Label::TextArea() {
  const Vec2 extent = Layout().extent;
  const TextStyle& style = block_.Style();
  // Left and top are the first of their kinds, centre and middle the second.
  const Vec2 side{static_cast<int>(style.align) - 1, 1 - static_cast<int>(style.anchor)};
  // The slack on each axis is halved and moved towards the chosen side. Text 120 wide, aligned
  // left in a node 200 wide, has its centre 40 left of the node's.
  return Rect::Around(GetNode().Area().Centre() + side * (GetNode().Size() - extent) / 2.f, extent);
}

void Label::Draw(Canvas& canvas, const Transform& to_pixels, float alpha) {
  block_.Draw(canvas, to_pixels, GetNode().Area(), alpha);
}

void Label::Awake() {
  ready_ = true;
  FitSurroundings();
}

void Label::Show(std::string_view text) {
  if (block_.SetText(text) && ready_) FitSurroundings();
}

void Label::FitSurroundings() {
  Node& node = GetNode();
  // Comes first, since the backdrop is measured from the node's final size.
  if (block_.Style().overflow == TextOverflow::Grow)
    node.SetSize({node.Size().x, Layout().extent.y});
  if (backdrop_.empty()) return;

  // The backdrop is a sibling, so the text's area is taken into the parent's units.
  const Rect area = node.ToParent().Apply(TextArea());
  Node& backdrop = node.Parent()->At(backdrop_);
  backdrop.SetSize(area.Size() + 2.f * padding_);
  backdrop.SetLocalPosition(area.Centre());
}

}  // namespace zv
