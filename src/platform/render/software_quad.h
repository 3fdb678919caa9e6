#pragma once

#include <array>

#include "platform/render/renderer.h"

namespace zv {

using SoftwareQuad = std::array<Vertex, 4>;

// Whether its sides follow the axes, on the screen and on the texture alike.
bool IsUpright(const SoftwareQuad& quad);

// SDL's software renderer knows only whole pixels and texels, and its own rounding opens seams
// between neighbours and drops what is clipped to less than a texel. This leaves it none to do.
void SnapToGrids(SoftwareQuad& quad, Vec2 texture_size, const Rect& clip);

// SDL multiplies a turned quad's area by its texel positions in 32 bits, and reads outside the
// texture when that overflows. These tiles are small enough; most quads need only one.
int TilesPerSide(const SoftwareQuad& quad, Vec2 texture_size);
SoftwareQuad TileOf(const SoftwareQuad& quad, int tiles_per_side, int column, int row);

}  // namespace zv
