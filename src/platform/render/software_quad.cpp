/*
 * Fits quads to what SDL's software renderer can draw. TilesPerSide tells how finely to cut a
 * quad, TileOf gives one piece, and SnapToGrids then puts its corners on whole pixels and texels.
 * An upright quad stays whole and is clipped here, its texture coordinates moving along; other
 * quads are left to SDL's own clip.
 */
#include "platform/render/software_quad.h"

#include <algorithm>

namespace zv {
namespace {

bool FollowsAxes(const SoftwareQuad& quad, Vec2 Vertex::*point) {
  return (quad[0].*point).y == (quad[1].*point).y && (quad[1].*point).x == (quad[2].*point).x &&
         (quad[2].*point).y == (quad[3].*point).y && (quad[3].*point).x == (quad[0].*point).x;
}

void ClipUpright(SoftwareQuad& quad, int axis, const Rect& clip) {
  // Copies, because the loop overwrites the corners that the later ones are measured by.
  const Vertex from = quad[0];
  const Vertex to = quad[2];
  const float length = to.position[axis] - from.position[axis];
  if (length == 0) return;
  for (Vertex& corner : quad) {
    float& position = corner.position[axis];
    position = std::clamp(position, std::round(clip.min[axis]), std::round(clip.max[axis]));
    // A side from 0 to 100 that is cut at 25 gets the uv a quarter of the way along. This holds
    // for a mirrored side too, where both differences are negative.
    const float along = std::clamp((position - from.position[axis]) / length, 0.f, 1.f);
    corner.uv[axis] = std::lerp(from.uv[axis], to.uv[axis], along);
  }
}

// Makes one axis of a quad span whole texels, and at least one: SDL would fill it with its tint.
void SnapToTexels(SoftwareQuad& quad, int axis, float side) {
  constexpr float kNudge = 0.01f;  // SDL rounds down.
  const auto texel = [&](const Vertex& corner) { return std::round(corner.uv[axis] * side); };
  const float opposite = texel(quad[2]);
  // On 16 texels, a uv from 0.5 to 0.52 rounds to 8 at both ends. It is then widened to run from
  // texel 8 to 9.
  const bool flat = texel(quad[0]) == opposite && texel(quad[1]) == opposite;
  const float only = std::min(std::floor(quad[0].uv[axis] * side), side - 1);
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const bool far_side = axis == 0 ? i == 1 || i == 2 : i >= 2;
    quad[i].uv[axis] = std::min(((flat ? only + far_side : texel(quad[i])) + kNudge) / side, 1.f);
  }
}

}  // namespace

bool IsUpright(const SoftwareQuad& quad) {
  return FollowsAxes(quad, &Vertex::position) && FollowsAxes(quad, &Vertex::uv);
}

void SnapToGrids(SoftwareQuad& quad, Vec2 texture_size, const Rect& clip) {
  for (Vertex& corner : quad) {
    corner.position = {std::round(corner.position.x), std::round(corner.position.y)};
  }
  // Asked after the rounding, so a side that was off by a fraction of a pixel can count as
  // straight.
  const bool upright = IsUpright(quad);
  for (const int axis : {0, 1}) {
    if (upright) ClipUpright(quad, axis, clip);
    SnapToTexels(quad, axis, texture_size[axis]);
  }
}

int TilesPerSide(const SoftwareQuad& quad, Vec2 texture_size) {
  if (IsUpright(quad)) return 1;
  constexpr float kMaxAreaTimesTexel = 1 << 28;  // SDL counts in half pixels.
  const float area =
      Distance(quad[0].position, quad[1].position) * Distance(quad[0].position, quad[3].position);
  const float load = area * std::max(texture_size.x, texture_size.y) / kMaxAreaTimesTexel;
  // Cutting each side in n divides the area by n squared, hence the root: a load of 5 gives 3 a
  // side, so 5/9 for each tile.
  return static_cast<int>(std::sqrt(load)) + 1;
}

SoftwareQuad TileOf(const SoftwareQuad& quad, int tiles_per_side, int column, int row) {
  if (tiles_per_side == 1) return quad;
  // Neighbouring tiles compute a shared corner from the same numbers, so no gap opens. The quad is
  // taken for a parallelogram: its corner 2 is not read.
  const auto corner = [&](int x, int y) {
    const Vec2 share = Vec2(x, y) / static_cast<float>(tiles_per_side);
    Vertex vertex = quad[0];
    for (Vec2 Vertex::*point : {&Vertex::position, &Vertex::uv}) {
      vertex.*point +=
          (quad[1].*point - quad[0].*point) * share.x + (quad[3].*point - quad[0].*point) * share.y;
    }
    return vertex;
  };
  return {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
          corner(column, row + 1)};
}

}  // namespace zv
