/*
 * Declares the renderer that draws through SDL and owns the SDL_Renderer it is given.
 */
#pragma once

#include <vector>

#include "platform/render/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zv {

class SdlRenderer : public Renderer {
 public:
  // Takes over what SDL has just made. Throws std::runtime_error when that is null.
  explicit SdlRenderer(SDL_Renderer* renderer);
  // A copy would destroy the same SDL_Renderer a second time.
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;
  ~SdlRenderer() override;

  Vec2 OutputSize() const override;
  std::unique_ptr<RenderTexture> CreateTexture(const Image& image) override;
  std::unique_ptr<RenderTexture> CreateUnfilledTexture(int width, int height) override;
  void Clear(Color color) override;
  void DrawQuads(const RenderTexture& texture, std::span<const Vertex> vertices,
                 const Rect& clip) override;
  void Present() override;

 private:
  void DrawInSoftware(SDL_Texture* texture, Vec2 texture_size, std::span<const Vertex, 4> corners,
                      const Rect& clip);
  void DrawTriangles(SDL_Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices);
  // The result points into `indices_`, so it holds only until the next call, which may move them.
  std::span<const int> QuadIndices(std::size_t quads);

  SDL_Renderer* renderer_;
  // Set once in the constructor; when true, quads go through DrawInSoftware.
  bool software_ = false;
  // Kept between draws and never shrunk; QuadIndices hands out its beginning.
  std::vector<int> indices_;
};

}  // namespace zv
