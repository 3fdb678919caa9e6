/*
 * Holds a shared picture and draws it over the node's whole area, whatever its proportions.
 */
#include "platform/widgets/texture.h"

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/render/assets.h"
#include "platform/render/canvas.h"
#include "platform/templates/schema.h"

namespace zv {

ZV_COMPONENT(Texture) {
  schema.SetForm(ComponentType::Form::Element);
  schema.Property<TextureName>("texture",
                               [](Texture& self, const auto& texture) { self.Load(texture.name); });
  schema.Property("color", &Texture::color_);
}

void Texture::SetPicture(std::shared_ptr<Picture> picture, std::string_view name) {
  picture_ = std::move(picture);
  // Tests the member, as the parameter has been moved from. Without a picture the name is empty
  // too.
  name_ = picture_ ? name : "";
}

void Texture::Load(const std::string& path) {
  SetPicture(Engine::GetAssets().LoadTexture(path), path);
  // The warning uses the path because the name is already cleared; the former picture is gone as
  // well.
  if (!picture_) Log::Warning("Unknown texture {} on {}", path, GetNode().Path());
}

void Texture::Draw(Canvas& canvas, const Transform& to_pixels, float alpha) {
  // Asked at each draw, so a picture that has no texture yet appears once it has one.
  if (const RenderTexture* texture = picture_ ? picture_->GetTexture() : nullptr) {
    canvas.AddQuad(*texture, to_pixels, GetNode().Area(), {{0, 0}, {1, 1}},
                   color_.WithAlpha(color_.a * alpha));
  }
}

}  // namespace zv
