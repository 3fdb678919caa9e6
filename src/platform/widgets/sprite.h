#pragma once

#include "platform/base/color.h"
#include "platform/scene/drawable.h"

namespace zv {

class Atlas;
struct SpriteFrame;

// A picture from an atlas. It keeps its shape inside the node's area unless it is sliced or
// stretched; a node given no size takes the picture's.
class Sprite : public Drawable {
 public:
  const std::string& SpriteName() const { return name_; }
  // An empty name shows nothing; so does an unknown one, with a warning.
  void SetSprite(std::string_view name);
  // Where names are looked for first.
  const Atlas* GetAtlas() const { return atlas_; }
  void SetAtlas(const Atlas* atlas) { atlas_ = atlas; }

  // Tints this picture alone, where Node::SetAlpha fades the children too.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  void SetDimmed(bool dimmed) { dimmed_ = dimmed; }

  // The share that is shown, clockwise from the top.
  float Fill() const { return fill_; }
  void SetFill(float fill) { fill_ = fill; }

  void Draw(Canvas& canvas, const Transform& to_pixels, float alpha) override;

 private:
  friend Reflect<Sprite>;

  void OnAttach() override { takes_picture_size_ = GetNode().Size() == Vec2{}; }
  Rect Box() const;

  const SpriteFrame* frame_ = nullptr;
  Color color_;
  float fill_ = 1;
  bool stretch_ = false;
  bool dimmed_ = false;
  bool takes_picture_size_ = false;
  const Atlas* atlas_ = nullptr;
  std::string name_;
};

}  // namespace zv
