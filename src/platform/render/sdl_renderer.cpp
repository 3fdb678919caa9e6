/*
 * Draws textured quads through SDL's renderer. DrawQuads limits the clip to the output and then
 * takes one of two paths: a hardware renderer gets all the quads in one indexed call, while SDL's
 * software renderer gets them singly, cut into tiles and snapped to whole pixels and texels. Both
 * paths end in DrawTriangles, which hands SDL the vertices as they lie in memory. A texture has to
 * come from this class, since DrawQuads casts it to SdlTexture without a check.
 */
#include "platform/render/sdl_renderer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/render/software_quad.h"
#include "platform/system/sdl_ptr.h"

namespace zv {
namespace {

constexpr std::size_t kCorners = 4;
// Two triangles that share the diagonal from corner 0 to corner 2. DrawInSoftware relies on each
// half of the list being one triangle.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

class SdlTexture : public RenderTexture {
 public:
  SdlTexture(SDL_Renderer* renderer, int width, int height)
      : texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   width, height)),
        size_(width, height) {
    // A failure is only logged: Write and DrawQuads then do nothing with this texture, though Size
    // still gives the size asked for.
    if (!texture_) {
      Log::Warning("Cannot make a {}x{} texture: {}", width, height, SDL_GetError());
      return;
    }
    SDL_SetTextureBlendMode(Get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
  }

  Vec2 Size() const override { return size_; }

  void Write(int x, int y, const Image& image) override {
    if (!texture_) return;
    const SDL_Rect area{x, y, image.width, image.height};
    // The rows go in unconverted: SDL_PIXELFORMAT_RGBA32 means red, green, blue, alpha in byte
    // order on any machine.
    SDL_UpdateTexture(Get(), &area, image.pixels.data(), image.Pitch());
  }

  SDL_Texture* Get() const { return texture_.get(); }

 private:
  SdlPtr<SDL_Texture, SDL_DestroyTexture> texture_;
  Vec2 size_;
};

// `rect` lies within the output.
SDL_Rect ToPixels(const Rect& rect) {
  // Adding a half and truncating rounds to the nearest only from zero up, hence the condition
  // above. Both edges are rounded, not the size, so clips that share an edge still meet.
  const glm::vec<2, int> min(rect.min + 0.5f);
  const glm::vec<2, int> max(rect.max + 0.5f);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!renderer_) throw std::runtime_error(fmt::format("Cannot draw: {}", SDL_GetError()));
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // Decides the path in DrawQuads. If the query fails, the zeroed flags choose the hardware one.
  software_ = info.flags & SDL_RENDERER_SOFTWARE;
}

SdlRenderer::~SdlRenderer() {
  // SDL frees the renderer's textures with it, so they have to be gone by now.
  SDL_DestroyRenderer(renderer_);
}

Vec2 SdlRenderer::OutputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return Vec2(width, height);
}

std::unique_ptr<RenderTexture> SdlRenderer::CreateTexture(const Image& image) {
  auto texture = CreateUnfilledTexture(image.width, image.height);
  texture->Write(0, 0, image);
  return texture;
}

std::unique_ptr<RenderTexture> SdlRenderer::CreateUnfilledTexture(int width, int height) {
  return std::make_unique<SdlTexture>(renderer_, width, height);
}

void SdlRenderer::Clear(Color color) {
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b),
                         SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawQuads(const RenderTexture& texture, std::span<const Vertex> vertices,
                            const Rect& clip) {
  SDL_Texture* pixels = static_cast<const SdlTexture&>(texture).Get();
  const Rect visible = clip.Intersection({{}, OutputSize()});
  if (!pixels || vertices.empty() || visible.IsEmpty()) return;
  // A sliver can round to nothing: from 10.1 to 10.4 becomes from 10 to 10.
  const SDL_Rect area = ToPixels(visible);
  if (SDL_RectEmpty(&area)) return;  // SDL would take it for no clip at all.
  SDL_RenderSetClipRect(renderer_, &area);

  const std::size_t quads = vertices.size() / kCorners;
  if (!software_) return DrawTriangles(pixels, vertices, QuadIndices(quads));
  for (std::size_t i = 0; i < quads; ++i) {
    const std::span corners = vertices.subspan(i * kCorners);
    const SoftwareQuad quad{corners[0], corners[1], corners[2], corners[3]};
    const int side = TilesPerSide(quad, texture.Size());
    for (int tile = 0; tile < side * side; ++tile) {
      // Tiles are counted row by row: with 2 a side, tile 3 is column 1, row 1.
      DrawInSoftware(pixels, texture.Size(), TileOf(quad, side, tile % side, tile / side), visible);
    }
  }
}

void SdlRenderer::Present() {
  SDL_RenderPresent(renderer_);
}

void SdlRenderer::DrawInSoftware(SDL_Texture* texture, Vec2 texture_size,
                                 std::span<const Vertex, 4> corners, const Rect& clip) {
  // Snapping changes the corners, so it works on a copy.
  SoftwareQuad quad{corners[0], corners[1], corners[2], corners[3]};
  SnapToGrids(quad, texture_size, clip);
  const std::span indices(kQuadIndices);
  if (IsUpright(quad)) return DrawTriangles(texture, quad, indices);
  // Given together, the halves of a quad turned by a right angle would be drawn unturned.
  DrawTriangles(texture, quad, indices.first(3));
  DrawTriangles(texture, quad, indices.last(3));
}

void SdlRenderer::DrawTriangles(SDL_Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
  constexpr int kStride = sizeof(Vertex);
  // SDL finds each attribute by stepping a whole Vertex from its address in the first one, so the
  // span must not be empty.
  const Vertex& first = vertices.front();
  SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.r), kStride, &first.uv.x, kStride,
                        static_cast<int>(vertices.size()), indices.data(),
                        static_cast<int>(indices.size()), sizeof(int));
}

std::span<const int> SdlRenderer::QuadIndices(std::size_t quads) {
  // A quad's indices depend only on its number, so those made earlier are reused and only the
  // lacking ones are added: quad 1 gets 4, 5, 6, 4, 6, 7.
  for (std::size_t quad = indices_.size() / kQuadIndices.size(); quad < quads; ++quad) {
    for (const int corner : kQuadIndices) {
      indices_.push_back(static_cast<int>(quad * kCorners) + corner);
    }
  }
  return std::span(indices_).first(quads * kQuadIndices.size());
}

}  // namespace zv
