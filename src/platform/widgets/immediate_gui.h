#pragma once

#include "platform/scene/drawable.h"
#include "platform/text/text_block.h"

namespace zv {

// The base of the developer overlays, which say anew each frame what they show.
// Areas and font sizes are in pixels, from the top left of the screen that the game covers.
class ImmediateGui : public Drawable {
 public:
  static Vec2 ScreenSize();

  // These belong in OnGUI. Text may run out of the bottom of its area.
  void GuiLabel(const Rect& area, std::string_view text, float font_size = 16);
  // The value, flipped when the area was pressed in this frame.
  bool GuiToggle(const Rect& area, bool value, std::string_view text);

  std::vector<std::string> ShownTexts() const;
  void Draw(Canvas& canvas, const Transform& to_pixels, float alpha) final;

 protected:
  // Once a frame, while shown.
  virtual void OnGUI() = 0;

 private:
  struct Item {
    Rect area;  // In the design space.
    TextBlock text;
  };

  void Update() final;
  static Rect ToDesignSpace(const Rect& area);

  std::vector<Item> items_;
  std::size_t used_ = 0;
};

}  // namespace zv
