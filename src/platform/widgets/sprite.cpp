/*
 * Draws one atlas picture, whole or as a radial part. SetSprite looks the frame up once and keeps
 * it; Draw then only works out the box and the tint.
 */
#include "platform/widgets/sprite.h"

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/render/assets.h"
#include "platform/render/canvas.h"
#include "platform/templates/schema.h"

namespace zv {
namespace {

constexpr float kDimmedBrightness = 0.86f;

}  // namespace

ZV_COMPONENT(Sprite) {
  schema.SetForm(ComponentType::Form::Element);
  schema.Property<zv::SpriteName>(
      "sprite", [](Sprite& self, const auto& sprite) { self.SetSprite(sprite.name); });
  schema.Property("color", &Sprite::color_);
  schema.Property("fill", &Sprite::fill_);
  schema.Property("stretch", &Sprite::stretch_);
}

void Sprite::SetSprite(std::string_view name) {
  // The atlas is read only below this line, so call SetAtlas before SetSprite: the same name again
  // is not looked up anew.
  if (name == name_) return;
  name_ = name;
  frame_ = Engine::GetAssets().FindSprite(name_, atlas_);
  if (!frame_ && !name_.empty()) Log::Warning("Unknown sprite {} on {}", name_, GetNode().Path());
  if (frame_ && takes_picture_size_) GetNode().SetSize(frame_->size);
}

// Inline, as a crowd calls it for each of its pictures.
inline Rect Sprite::Box() const {
  // Needs a frame, which Draw checks first.
  const Rect area = GetNode().Area();
  if (stretch_ || takes_picture_size_ || frame_->IsSliced()) return area;
  // The smaller ratio wins: a 50 by 50 picture in an area of 200 by 100 is drawn 100 by 100, in
  // the middle.
  const Vec2 fit = area.Size() / frame_->size;
  return Rect::Around(area.Centre(), frame_->size * std::min(fit.x, fit.y));
}

void Sprite::Draw(Canvas& canvas, const Transform& to_pixels, float alpha) {
  if (!frame_) return;
  const float brightness = dimmed_ ? kDimmedBrightness : 1;
  // Dimming darkens the colour channels and leaves the opacity alone.
  const Color color = color_ * Color{brightness, brightness, brightness, alpha};
  if (fill_ < 1) {
    canvas.AddRadialFill(*frame_, to_pixels, Box(), color, fill_);
  } else {
    canvas.AddSprite(*frame_, to_pixels, Box(), color);
  }
}

}  // namespace zv
