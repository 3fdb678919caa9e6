#pragma once

#include "platform/base/color.h"
#include "platform/scene/drawable.h"

namespace zv {

class Picture;

// A whole picture, built in or downloaded, stretched over the node's area.
class Texture : public Drawable {
 public:
  const std::shared_ptr<Picture>& GetPicture() const { return picture_; }
  void SetPicture(std::shared_ptr<Picture> picture, std::string_view name = {});
  // A built-in picture such as "Texture/bg1". A missing one shows nothing, with a warning.
  void Load(const std::string& path);
  const std::string& PictureName() const { return name_; }

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  void Draw(Canvas& canvas, const Transform& to_pixels, float alpha) override;

 private:
  friend Reflect<Texture>;

  std::shared_ptr<Picture> picture_;
  std::string name_;
  Color color_;
};

}  // namespace zv
