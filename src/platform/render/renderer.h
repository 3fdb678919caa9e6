#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/render/image.h"

namespace zv {

// Pixels that a renderer can draw. It must not outlive the renderer that made it.
class RenderTexture {
 public:
  virtual ~RenderTexture() = default;

  virtual Vec2 Size() const = 0;
  // Overwrites the area whose top left pixel is (x, y).
  virtual void Write(int x, int y, const Image& image) = 0;
};

struct Vertex {
  Vec2 position;  // In pixels from the top left of the output.
  std::uint8_t r, g, b, a;
  Vec2 uv;  // From 0 to 1, from the top left of the texture.
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // In real pixels, which on a dense display are more than the window's.
  virtual Vec2 OutputSize() const = 0;
  virtual std::unique_ptr<RenderTexture> CreateTexture(const Image& image) = 0;
  // Its pixels are undefined until they are written.
  virtual std::unique_ptr<RenderTexture> CreateUnfilledTexture(int width, int height) {
    return CreateTexture(Image::Blank(width, height));
  }

  virtual void Clear(Color color) = 0;
  // Four vertices a quad: top left, top right, bottom right, bottom left. `clip` is in pixels.
  virtual void DrawQuads(const RenderTexture& texture, std::span<const Vertex> vertices,
                         const Rect& clip) = 0;
  virtual void Present() = 0;
};

}  // namespace zv
