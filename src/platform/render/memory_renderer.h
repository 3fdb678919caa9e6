#pragma once

#include <memory>

#include "platform/render/renderer.h"

namespace zv {

// Draws without a display. It draws at a whole multiple of the picture's size, which is what
// OutputSize reports, and Snapshot averages that down. Until something is drawn it has no pixels.
class MemoryRenderer : public Renderer {
 public:
  MemoryRenderer(int width, int height);
  ~MemoryRenderer() override;

  Vec2 OutputSize() const override;
  std::unique_ptr<RenderTexture> CreateTexture(const Image& image) override;
  void Clear(Color color) override;
  void DrawQuads(const RenderTexture& texture, std::span<const Vertex> vertices,
                 const Rect& clip) override;
  void Present() override {}

  // An opaque picture, `width` by `height`, of what has been drawn.
  Image Snapshot();

 private:
  struct Canvas;
  Canvas& GetCanvas();

  int width_;
  int height_;
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace zv
