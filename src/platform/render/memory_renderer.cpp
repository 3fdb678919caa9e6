/*
 * Draws into memory with SDL's software renderer, at several samples a pixel, and averages them
 * into a picture on Snapshot. Textures and the canvas wait for the first use that needs SDL, so
 * creating and writing textures works before any renderer exists. GetCanvas makes the canvas on
 * the first Clear, DrawQuads or Snapshot.
 */
#include "platform/render/memory_renderer.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "platform/render/sdl_renderer.h"
#include "platform/system/sdl_ptr.h"

namespace zv {
namespace {

// SDL's software renderer does not smooth edges, so several samples make each pixel.
int SamplesPerSide(int height) {
  constexpr int kFewest = 2;
  // With a design 900 high, a picture 300 high takes 3 samples a side, and one 900 high takes the
  // least, 2. A height of zero counts as 1.
  return std::max(kFewest, static_cast<int>(std::ceil(kDesignSize.y / std::max(height, 1))));
}

// Keeps its pixels to itself until it is first drawn, since only then is there a real renderer.
class DeferredTexture : public RenderTexture {
 public:
  explicit DeferredTexture(const Image& image) : waiting_(image) {}

  Vec2 Size() const override {
    return real_ ? real_->Size() : Vec2(waiting_.width, waiting_.height);
  }

  void Write(int x, int y, const Image& image) override {
    if (real_) return real_->Write(x, y, image);
    waiting_.Paste(x, y, image);
  }

  const RenderTexture& On(Renderer& renderer) const {
    // The texture stays with the first renderer it is drawn on. The exchange gives up the waiting
    // pixels, so they are not held twice afterwards.
    if (!real_) real_ = renderer.CreateTexture(std::exchange(waiting_, {}));
    return *real_;
  }

 private:
  // Mutable because drawing gets the texture as const, yet the first draw changes both.
  mutable Image waiting_;
  mutable std::unique_ptr<RenderTexture> real_;
};

}  // namespace

struct MemoryRenderer::Canvas {
  Canvas(int width, int height)
      : image(Image::Blank(width, height)),
        surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), width, height, 0,
                                                   image.Pitch(), SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())) {
    renderer.Clear(kBlack);
  }

  // The order matters: the surface uses the image's pixels and the renderer draws on the surface,
  // so they are made in this order and destroyed in reverse.
  Image image;
  SdlPtr<SDL_Surface, SDL_FreeSurface> surface;
  SdlRenderer renderer;
};

MemoryRenderer::MemoryRenderer(int width, int height) : width_(width), height_(height) {}

// Defined here, where Canvas is a complete type that can be destroyed.
MemoryRenderer::~MemoryRenderer() = default;

Vec2 MemoryRenderer::OutputSize() const {
  const int samples = SamplesPerSide(height_);
  return Vec2(width_ * samples, height_ * samples);
}

std::unique_ptr<RenderTexture> MemoryRenderer::CreateTexture(const Image& image) {
  return std::make_unique<DeferredTexture>(image);
}

void MemoryRenderer::Clear(Color color) {
  GetCanvas().renderer.Clear(color);
}

void MemoryRenderer::DrawQuads(const RenderTexture& texture, std::span<const Vertex> vertices,
                               const Rect& clip) {
  Renderer& renderer = GetCanvas().renderer;
  // The cast holds only for textures made by this class's CreateTexture.
  renderer.DrawQuads(static_cast<const DeferredTexture&>(texture).On(renderer), vertices, clip);
}

Image MemoryRenderer::Snapshot() {
  Canvas& canvas = GetCanvas();
  // Comes before the pixels are read, so that drawing still queued in SDL reaches them.
  canvas.renderer.Present();
  // Blending rounds the canvas's alpha down, though everything lies on an opaque ground.
  Image picture = canvas.image.Reduced(SamplesPerSide(height_));
  std::uint8_t* bytes = picture.pixels.data();
  // Visits the alpha bytes alone, at 3, 7, 11 and so on.
  for (std::size_t i = Image::kAlpha, end = picture.pixels.size(); i < end; i += Image::kChannels) {
    bytes[i] = SDL_ALPHA_OPAQUE;
  }
  return picture;
}

MemoryRenderer::Canvas& MemoryRenderer::GetCanvas() {
  if (!canvas_) {
    const Vec2 size = OutputSize();
    canvas_ = std::make_unique<Canvas>(static_cast<int>(size.x), static_cast<int>(size.y));
  }
  return *canvas_;
}

}  // namespace zv
