#pragma once

#include "platform/render/image.h"

struct SDL_Surface;

namespace zv {

// Copies a surface of any format and frees it. A null surface gives an empty image.
Image TakeSurface(SDL_Surface* surface);

}  // namespace zv
