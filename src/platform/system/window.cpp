/*
 * Opens the SDL window and lets the game prepare while the renderer is still being made. The
 * callback runs on a second thread against LateRenderer, which answers size queries and keeps
 * textures in memory; the constructing thread meanwhile makes the SDL renderer. Once both are
 * done, Open turns the waiting textures into real ones, and later calls are passed through. Only
 * then is the window shown. Afterwards Window translates events and text areas between SDL's
 * window units and output pixels.
 */
#include "platform/system/window.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/input/sdl_events.h"
#include "platform/render/sdl_renderer.h"
#include "platform/system/sdl_ptr.h"

namespace zv {
namespace {

// Leaves room for the title bar.
constexpr float kLargestShareOfDisplay = 0.92f;
constexpr int kSmallestSide = 160;

// Without a display SDL settles for a driver that shows nothing, and the game would seem to hang.
bool FellBackToInvisibleDriver() {
  // A driver that was asked for by name is respected, even an invisible one.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked && *asked) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Holds SDL's video subsystem open for as long as the window lives. The hints are set before the
// subsystem starts, so that they are in place when it reads them.
class VideoSystem {
 public:
  VideoSystem() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(fmt::format("Cannot open the display: {}", SDL_GetError()));
    }
    if (FellBackToInvisibleDriver()) {
      // A constructor that throws never gets its destructor run, so the subsystem is closed by
      // hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error(
          "There is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)");
    }
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Shrinks by one factor for both sides, which keeps the proportions, and never enlarges. On a
// usable 1920x1040, a 2000x1000 window has scales of 0.883 and 0.957, so it becomes about
// 1766x883. Needs the video subsystem to be open.
Vec2 FitToDisplay(Vec2 size) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || SDL_RectEmpty(&usable)) return size;
  const Vec2 scale = Vec2(usable.w, usable.h) * kLargestShareOfDisplay / size;
  return size * std::min({1.f, scale.x, scale.y});
}

SDL_Window* OpenWindow(const std::string& title, Vec2 size) {
  // Hidden at first, because making the renderer may make the window anew.
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.x), static_cast<int>(size.y),
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
  return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  // Prefers a renderer that paces frames to the display, but takes one without that over none.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  return renderer ? renderer : SDL_CreateRenderer(window, -1, 0);
}

Vec2 SizeInPixels(SDL_Window* window) {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  return Vec2(width, height);
}

class LateRenderer;

// Made before the renderer: its pixels wait in memory, and go into a texture once there is one.
class LateTexture : public RenderTexture {
 public:
  LateTexture(LateRenderer& renderer, Image image)
      : renderer_(&renderer), image_(std::move(image)) {}
  LateTexture(const LateTexture&) = delete;
  LateTexture& operator=(const LateTexture&) = delete;
  ~LateTexture() override;

  Vec2 Size() const override { return size_; }
  void Write(int x, int y, const Image& image) override {
    // Once the real texture exists the pixels in memory are gone, so writes must go to it.
    if (made_) return made_->Write(x, y, image);
    for (int row = 0; row < image.height; ++row) {
      std::copy_n(image.At(0, row), image.Pitch(), image_.At(x, y + row));
    }
  }

  // The renderer has already dropped this texture from its list, so clearing the pointer keeps the
  // destructor from calling Forget.
  void Make(Renderer& renderer) {
    made_ = renderer.CreateTexture(image_);
    image_ = {};
    renderer_ = nullptr;
  }
  // For a renderer that dies first: the texture must not call back into it later.
  void Orphan() { renderer_ = nullptr; }
  const RenderTexture& Made() const { return *made_; }

 private:
  LateRenderer* renderer_;  // Until the texture is made.
  Image image_;
  // Kept apart because Make empties the image. It must stay declared after `image_`, from which it
  // is initialised.
  Vec2 size_{image_.width, image_.height};
  std::unique_ptr<RenderTexture> made_;
};

// Tells the window's size while the driver loads, and keeps what is put in textures meanwhile;
// it draws once the driver is there.
class LateRenderer : public Renderer {
 public:
  explicit LateRenderer(Vec2 size) : size_(size) {}
  LateRenderer(const LateRenderer&) = delete;
  LateRenderer& operator=(const LateRenderer&) = delete;
  // Should the driver fail to load, the game that kept textures goes after the window.
  ~LateRenderer() override {
    for (LateTexture* texture : late_) texture->Orphan();
  }

  void Open(SDL_Renderer* renderer) {
    // The real renderer must exist before the textures are made with it. The exchange leaves the
    // list empty, so the destructor has no made textures to orphan.
    made_.emplace(renderer);
    for (LateTexture* texture : std::exchange(late_, {})) texture->Make(*made_);
  }
  // A texture destroyed while still waiting must leave the list, or Open would call Make on a dead
  // object.
  void Forget(const LateTexture* texture) { std::erase(late_, texture); }

  Vec2 OutputSize() const override { return made_ ? made_->OutputSize() : size_; }
  std::unique_ptr<RenderTexture> CreateTexture(const Image& image) override {
    if (made_) return made_->CreateTexture(image);
    return Keep(std::make_unique<LateTexture>(*this, image));
  }
  std::unique_ptr<RenderTexture> CreateUnfilledTexture(int width, int height) override {
    if (made_) return made_->CreateUnfilledTexture(width, height);
    // Blank, as the driver fills a new texture.
    return Keep(std::make_unique<LateTexture>(*this, Image::Blank(width, height)));
  }
  void Clear(Color color) override { Made().Clear(color); }
  void DrawQuads(const RenderTexture& texture, std::span<const Vertex> vertices,
                 const Rect& clip) override {
    // The real renderer gets the texture that it made itself, not the wrapper that the game holds.
    const auto* late = dynamic_cast<const LateTexture*>(&texture);
    Made().DrawQuads(late ? late->Made() : texture, vertices, clip);
  }
  void Present() override { Made().Present(); }

 private:
  SdlRenderer& Made() {
    // The callback may create and fill textures, but drawing from it ends here.
    if (!made_) throw std::logic_error("Nothing can be drawn before the window has its renderer");
    return *made_;
  }
  std::unique_ptr<RenderTexture> Keep(std::unique_ptr<LateTexture> texture) {
    // The list only observes; the caller owns the texture, so Forget and Orphan must keep the two
    // sides in step.
    late_.push_back(texture.get());
    return texture;
  }

  Vec2 size_;
  std::vector<LateTexture*> late_;
  std::optional<SdlRenderer> made_;
};

LateTexture::~LateTexture() {
  if (renderer_) renderer_->Forget(this);
}

}  // namespace

struct Window::Impl {
  // `meanwhile` can run twice, the second time on this thread and with the real renderer, so it
  // must bear being repeated.
  Impl(const std::string& title, Vec2 size, const std::function<void(Renderer&)>& meanwhile)
      : window(OpenWindow(title, FitToDisplay(size))), renderer(SizeInPixels(window.get())) {
    if (!meanwhile) {
      renderer.Open(OpenRenderer(window.get()));
      return;
    }
    const Vec2 told = renderer.OutputSize();
    SDL_Renderer* made = nullptr;
    std::exception_ptr failure;
    {
      // The thread is joined at the end of this block. Open therefore never runs beside the
      // callback, and `failure` is read only after it was written.
      const std::jthread beside([&] {
        try {
          meanwhile(renderer);
        } catch (...) {
          // An exception that left the thread would end the program, so it is carried over and
          // thrown again on the constructing thread.
          failure = std::current_exception();
        }
      });
      made = OpenRenderer(window.get());
    }
    renderer.Open(made);
    if (failure) std::rethrow_exception(failure);
    // What was laid out for one size would not be for another.
    if (renderer.OutputSize() != told) meanwhile(renderer);
  }

  // Output pixels to one of the units that SDL measures the window and the pointer in.
  Vec2 Density() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const Vec2 output = renderer.OutputSize();
    // With 1600x1200 pixels on an 800x600 window this is 2 each way. An empty size gives 1, so
    // that callers can divide by it.
    return width > 0 && height > 0 && output.x > 0 && output.y > 0 ? output / Vec2(width, height)
                                                                   : Vec2(1);
  }

  // The order matters: members are destroyed from the bottom up, so the renderer goes before the
  // window and the window before the video subsystem.
  VideoSystem video;
  SdlPtr<SDL_Window, SDL_DestroyWindow> window;
  LateRenderer renderer;
  std::optional<Rect> text_area;
};

Window::Window(const std::string& title, int width, int height,
               const std::function<void(Renderer&)>& meanwhile)
    : impl_(std::make_unique<Impl>(title, Vec2(width, height), meanwhile)) {
  SDL_ShowWindow(impl_->window.get());
  // SDL starts with it on, which would let an input method swallow the game's keys.
  SDL_StopTextInput();
}

Window::~Window() = default;

Renderer& Window::GetRenderer() {
  return impl_->renderer;
}

std::optional<InputEvent> Window::PollEvent() {
  // Events that translate to nothing are skipped, so none means that the queue is empty, not that
  // one event was ignored.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto input = TranslateEvent(event, impl_->Density(), impl_->text_area.has_value())) {
      return input;
    }
  }
  return std::nullopt;
}

bool Window::IsMinimised() const {
  return SDL_GetWindowFlags(impl_->window.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::SetTextInput(std::optional<Rect> area) {
  // The main loop calls this every frame, so an unchanged area must cost nothing.
  if (area == impl_->text_area) return;
  const bool was_typing = std::exchange(impl_->text_area, area).has_value();
  if (!area) return SDL_StopTextInput();
  // SDL wants window units: at a density of 2, pixel 200 becomes 100.
  const glm::vec<2, int> corner(area->min / impl_->Density());
  const glm::vec<2, int> size(area->Size() / impl_->Density());
  const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&rect);
  // Moving from one field to another only updates the rectangle; input is started just when there
  // was no area before.
  if (!was_typing) SDL_StartTextInput();
}

}  // namespace zv
