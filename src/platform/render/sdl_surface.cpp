/*
 * Turns an SDL surface into an Image, by way of RGBA32 if it has another format.
 */
#include "platform/render/sdl_surface.h"

#include <cstring>

#include <SDL.h>

#include "platform/system/sdl_ptr.h"

namespace zv {

Image TakeSurface(SDL_Surface* surface) {
  if (!surface) return {};
  SdlPtr<SDL_Surface, SDL_FreeSurface> owned(surface);
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion runs before `reset` frees the original, which it reads.
    owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!owned) return {};
  }
  Image image = Image::Blank(owned->w, owned->h);
  const auto* rows = static_cast<const std::uint8_t*>(owned->pixels);
  for (int y = 0; y < image.height; ++y) {
    // Copied by rows, because SDL may pad them.
    std::memcpy(image.At(0, y), rows + y * owned->pitch, image.Pitch());
  }
  return image;
}

}  // namespace zv
