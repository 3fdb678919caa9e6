#pragma once

#include <optional>
#include <vector>

#include "platform/render/renderer.h"

namespace zv {

struct SpriteFrame;

// Collects the quads of a frame into as few draw calls as their order allows. It keeps its memory
// from frame to frame.
class Canvas {
 public:
  void Begin(const Rect& clip);
  void Submit(Renderer& renderer) const;

  // In pixels.
  const Rect& Clip() const { return clip_; }
  void SetClip(const Rect& clip) { clip_ = clip; }

  // Inside a group the quads go by layer, and within a layer by texture, in place of the order in
  // which they came. Groups do not nest.
  void BeginGroup();
  void EndGroup();
  bool InGroup() const { return in_group_; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // `uv.min` is the top left. Text lies in front of the other quads of its layer.
  void AddQuad(const RenderTexture& texture, const Transform& to_pixels, const Rect& box,
               const Rect& uv, Color color, bool is_text = false);
  void AddQuad(const RenderTexture& texture, const Vertex (&corners)[4]);
  // Stretches the frame over `box`, sparing the borders of a sliced one.
  void AddSprite(const SpriteFrame& frame, const Transform& to_pixels, const Rect& box,
                 Color color);
  // Shows the part of the frame swept clockwise from the top, `amount` being a full turn at 1.
  void AddRadialFill(const SpriteFrame& frame, const Transform& to_pixels, const Rect& box,
                     Color color, float amount);

  std::size_t DrawCalls() const { return used_; }
  std::size_t QuadCount() const;

 private:
  struct Batch {
    const RenderTexture* texture = nullptr;
    Rect clip;
    int rank = 0;
    std::vector<Vertex> vertices;
  };

  std::vector<Vertex>& VerticesFor(const RenderTexture& texture, bool is_text);
  std::vector<Vertex>& FindOrOpenBatch(const RenderTexture& texture, int rank,
                                       std::size_t first_open);
  void AddSlices(const RenderTexture& texture, const SpriteFrame& frame, const Transform& to_pixels,
                 const Rect& box, Color color);

  std::vector<Batch> batches_;
  std::vector<std::size_t> order_;  // The first `used_` batches, as they are drawn.
  std::size_t used_ = 0;
  std::size_t group_start_ = 0;
  bool in_group_ = false;
  int layer_ = 0;
  Rect clip_;
  // What the latest quads needed, kept to spare the next ones the same work.
  std::optional<std::size_t> last_open_;  // The latest batch's place in `order_`.
  Color last_color_ = kWhite;
  Vertex last_tint_{{}, 255, 255, 255, 255, {}};
  const SpriteFrame* last_frame_ = nullptr;
  const RenderTexture* last_texture_ = nullptr;
  Rect last_uv_;
};

}  // namespace zv
