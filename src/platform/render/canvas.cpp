/*
 * Turns sprites and textured boxes into vertices, gathered in batches that share a texture and a
 * clip, and draws each batch with one call. Begin starts a frame, the Add methods get their vertex
 * list from VerticesFor, and Submit draws the batches as order_ lists them. Outside a group a quad
 * may join only the latest batch, while inside one it may join any batch opened since BeginGroup,
 * because EndGroup sorts them by rank. Textures are held by plain pointer and must live until
 * Submit.
 */
#include "platform/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/atlas.h"

namespace zv {
namespace {

std::uint8_t ToByte(float channel) {
  // Rounds to the nearest step: 0.5 becomes 127.5 and then 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

Vertex Tinted(Color color) {
  if (color == kWhite) return {{}, 255, 255, 255, 255, {}};  // As most are.
  return {{}, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a), {}};
}

Vertex Placed(const Vertex& tint, Vec2 position, Vec2 uv) {
  return {position, tint.r, tint.g, tint.b, tint.a, uv};
}

Rect UvOf(const SpriteFrame& frame, const RenderTexture& texture) {
  // On a page of 256 by 256, pixels (64, 0) to (128, 32) become (0.25, 0) to (0.5, 0.125).
  const Vec2 page_size = texture.Size();
  return {frame.pixels.min / page_size, frame.pixels.max / page_size};
}

}  // namespace

void Canvas::Begin(const Rect& clip) {
  clip_ = clip;
  // The batches themselves stay, so that their vertex memory is used again.
  used_ = 0;
  order_.clear();
  last_open_.reset();
  // Forces the first sprite to work out its coordinates, since another frame may since have come
  // to lie at the old address. The tint needs no reset, as it depends on the colour alone.
  last_frame_ = nullptr;
}

void Canvas::Submit(Renderer& renderer) const {
  for (const std::size_t index : order_) {
    const Batch& batch = batches_[index];
    renderer.DrawQuads(*batch.texture, batch.vertices, batch.clip);
  }
}

void Canvas::BeginGroup() {
  in_group_ = true;
  // order_ holds used_ entries, so this is also the place in order_ where the group begins.
  group_start_ = used_;
  layer_ = 0;
}

void Canvas::EndGroup() {
  in_group_ = false;
  last_open_.reset();  // The batches change places.
  // The batch index breaks ties, so batches of equal rank keep the order in which they were
  // opened. Batches 4, 5 and 6 with ranks 2, 0 and 1 are drawn as 5, 6, 4.
  std::sort(order_.begin() + static_cast<std::ptrdiff_t>(group_start_), order_.end(),
            [this](std::size_t a, std::size_t b) {
              return std::pair(batches_[a].rank, a) < std::pair(batches_[b].rank, b);
            });
}

void Canvas::AddQuad(const RenderTexture& texture, const Transform& to_pixels, const Rect& box,
                     const Rect& uv, Color color, bool is_text) {
  std::vector<Vertex>& vertices = VerticesFor(texture, is_text);
  // Most quads in a row share their colour.
  if (!(color == last_color_)) {
    last_color_ = color;
    last_tint_ = Tinted(color);
  }
  const Vertex& tint = last_tint_;
  // At least doubles the room. Reserving just four more each time could move the whole list for
  // every quad.
  if (vertices.capacity() - vertices.size() < 4) {
    vertices.reserve(std::max(vertices.size() + 4, 2 * vertices.capacity()));
  }
  // Made where they lie: copying a vertex just after making it stalls the processor.
  const std::uint8_t r = tint.r, g = tint.g, b = tint.b, a = tint.a;
  // The corners run from the top left by way of the top right. In the box y grows upwards but in
  // the texture downwards, so box.max.y goes with uv.min.y.
  vertices.emplace_back(to_pixels.Apply(Vec2{box.min.x, box.max.y}), r, g, b, a, uv.min);
  vertices.emplace_back(to_pixels.Apply(box.max), r, g, b, a, Vec2{uv.max.x, uv.min.y});
  vertices.emplace_back(to_pixels.Apply(Vec2{box.max.x, box.min.y}), r, g, b, a, uv.max);
  vertices.emplace_back(to_pixels.Apply(box.min), r, g, b, a, Vec2{uv.min.x, uv.max.y});
}

void Canvas::AddQuad(const RenderTexture& texture, const Vertex (&corners)[4]) {
  std::vector<Vertex>& vertices = VerticesFor(texture, false);
  vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
}

void Canvas::AddSprite(const SpriteFrame& frame, const Transform& to_pixels, const Rect& box,
                       Color color) {
  const RenderTexture* texture = frame.page->GetTexture();
  if (!texture || box.IsEmpty()) return;
  if (frame.IsSliced()) {
    AddSlices(*texture, frame, to_pixels, box, color);
  } else {
    // A crowd shows few pictures, often one after another.
    if (&frame != last_frame_ || texture != last_texture_) {
      last_frame_ = &frame;
      last_texture_ = texture;
      last_uv_ = UvOf(frame, *texture);
    }
    AddQuad(*texture, to_pixels, box, last_uv_, color);
  }
}

void Canvas::AddSlices(const RenderTexture& texture, const SpriteFrame& frame,
                       const Transform& to_pixels, const Rect& box, Color color) {
  // Borders that do not fit shrink evenly, so that round corners stay round.
  const Vec2 room = box.Size() / (frame.top_left + frame.bottom_right + 1e-3f);
  // Two borders of 10 in a box 15 wide give about 0.75, so each becomes 7.5 wide and the middle
  // all but vanishes. The small addend above avoids dividing by zero on an axis without borders.
  const float shrink = std::min({1.f, room.x, room.y});
  const Vec2 first = frame.top_left * shrink;
  const Vec2 last = frame.bottom_right * shrink;
  const float xs[] = {box.min.x, box.min.x + first.x, box.max.x - last.x, box.max.x};
  // From the top down, to match the rows of the texture.
  const float ys[] = {box.max.y, box.max.y - first.y, box.min.y + last.y, box.min.y};

  const Rect uv = UvOf(frame, texture);
  const Vec2 uv_per_unit = uv.Size() / frame.size;
  // The borders are not shrunk here, so a squeezed corner still shows its whole picture.
  const Vec2 uvs[] = {uv.min, uv.min + frame.top_left * uv_per_unit,
                      uv.max - frame.bottom_right * uv_per_unit, uv.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
      // Happens where a border is zero or the middle has no room left. A frame with only left and
      // right borders needs three quads, not nine.
      if (slice.IsEmpty()) continue;
      AddQuad(texture, to_pixels, slice,
              {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}}, color);
    }
  }
}

void Canvas::AddRadialFill(const SpriteFrame& frame, const Transform& to_pixels, const Rect& box,
                           Color color, float amount) {
  const RenderTexture* texture = frame.page->GetTexture();
  if (!texture) return;
  const Rect uv = UvOf(frame, *texture);
  // The offset runs from -1 to 1 on both axes, with (0, 0) at the centre and y upwards, hence the
  // sign change for the texture.
  const auto vertex_at = [&](Vec2 offset) {
    return Placed(Tinted(color), to_pixels.Apply(box.Centre() + offset * box.Size() / 2.f),
                  uv.Centre() + Vec2{offset.x, -offset.y} * uv.Size() / 2.f);
  };
  const auto on_edge = [&](float turn) {
    const float angle = std::min(turn, amount) * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the larger part pushes the point from the circle out to the edge of the box: an
    // eighth of a turn, about (0.71, 0.71), lands on the corner (1, 1).
    return vertex_at(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // Each quarter is a quad from the centre through a corner of the box. At an amount of 0.3 two
  // are drawn, and the second has its last two points both held at 0.3, which leaves a triangle.
  for (int quarter = 0; quarter < 4 && quarter / 4.f < amount; ++quarter) {
    const float turn = quarter / 4.f;
    AddQuad(*texture,
            {vertex_at({}), on_edge(turn), on_edge(turn + 0.125f), on_edge(turn + 0.25f)});
  }
}

std::size_t Canvas::QuadCount() const {
  std::size_t vertices = 0;
  for (const std::size_t index : order_) vertices += batches_[index].vertices.size();
  return vertices / 4;
}

std::vector<Vertex>& Canvas::VerticesFor(const RenderTexture& texture, bool is_text) {
  // Layer 1 gives 2 for plain quads and 3 for text, which puts its text below layer 2 at 4.
  const int rank = 2 * layer_ + is_text;
  // Outside a group, joining an older batch would slip the quad beneath what was drawn since.
  // Taking the larger of used_ and 1 keeps the subtraction from wrapping when there is no batch
  // yet.
  const std::size_t first_open = in_group_ ? group_start_ : std::max<std::size_t>(used_, 1) - 1;
  // No two open batches match, so the last one found is the one to find, if it is still open.
  if (last_open_ && *last_open_ >= first_open) [[likely]] {
    Batch& batch = batches_[order_[*last_open_]];
    if (batch.texture == &texture && (!in_group_ || batch.rank == rank) && batch.clip == clip_) {
      return batch.vertices;
    }
  }
  return FindOrOpenBatch(texture, rank, first_open);
}

std::vector<Vertex>& Canvas::FindOrOpenBatch(const RenderTexture& texture, int rank,
                                             std::size_t first_open) {
  // Tests the index before lowering it, so an unsigned index can stop at zero: with used_ at 5 and
  // first_open at 3 it visits 4 and 3.
  for (std::size_t i = used_; i-- > first_open;) {
    Batch& batch = batches_[order_[i]];
    const bool in_order = !in_group_ || batch.rank == rank;
    if (batch.texture == &texture && in_order && batch.clip == clip_) {
      last_open_ = i;
      return batch.vertices;
    }
  }

  // May move the batches, so a vertex list returned earlier must not be used after this call.
  if (used_ == batches_.size()) batches_.emplace_back();
  order_.push_back(used_);
  Batch& batch = batches_[used_++];
  batch.texture = &texture;
  batch.clip = clip_;
  batch.rank = rank;
  batch.vertices.clear();
  last_open_ = used_ - 1;
  return batch.vertices;
}

}  // namespace zv
