#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/input/input_event.h"
#include "platform/render/renderer.h"

namespace zv {

// The game's one window. It owns its renderer.
class Window {
 public:
  // Keeps the shape but shrinks to fit the display. Throws std::runtime_error when there is none.
  // `meanwhile` runs on a thread of its own while the driver loads, with the renderer, which then
  // tells the window's size and keeps what goes into textures, but cannot draw; should the size be
  // another once it can, it runs again.
  Window(const std::string& title, int width, int height,
         const std::function<void(Renderer&)>& meanwhile = {});
  ~Window();

  Renderer& GetRenderer();
  // None once every waiting event has been read.
  std::optional<InputEvent> PollEvent();
  bool IsMinimised() const;
  // Text arrives only while an area, in output pixels, is set. The input method opens beside it.
  void SetTextInput(std::optional<Rect> area);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zv
