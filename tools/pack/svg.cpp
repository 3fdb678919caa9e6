/*
 * Turns SVG text into a Sprite. The text is parsed and checked first; then the root's width and
 * height, times an optional scale, give the pixel size to rasterise at, while the sprite itself
 * keeps the unscaled size. When starting from a file, ReadSvg runs before that and may swap the
 * text for one filled with another file's shapes. Bad content ends in a ContentError that carries
 * its Place.
 */
#include "tools/pack/svg.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <SDL_image.h>
#include <fmt/core.h>
#include <pugixml.hpp>

namespace zv::pack {
namespace {

// The rasteriser would drop these without a word.
constexpr std::string_view kUnsupported[] = {"text",    "clipPath", "mask", "filter",
                                             "pattern", "use",      "image"};

// The returned node points into `document`, so the caller must keep that alive. Without a root
// <svg> the node is null and no error is raised: CheckSvg accepts that, while SpriteFromSvg then
// fails on the missing width.
pugi::xml_node ParseRoot(pugi::xml_document& document, std::string_view svg, const Place& place) {
  const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size());
  if (!parsed) throw ContentError(PlaceOfOffset(svg, parsed.offset, place), parsed.description());
  const pugi::xml_node unsupported = document.find_node(
      [](pugi::xml_node node) { return std::ranges::count(kUnsupported, node.name()) > 0; });
  if (unsupported) {
    throw ContentError(PlaceOfOffset(svg, unsupported.offset_debug(), place),
                       fmt::format("<{}> cannot be drawn", unsupported.name()));
  }
  return document.child("svg");
}

float PositiveAttribute(pugi::xml_node root, const char* name, const Place& place) {
  const float value = ParseFloat(root.attribute(name).value()).value_or(0);
  // A missing attribute, or one with a unit such as "100px", has become 0 by now and fails here.
  // The negated test also catches NaN, which `value <= 0` would let through.
  if (!(value > 0)) throw ContentError(place, fmt::format("<svg> needs a positive {}", name));
  return value;
}

void ReadSlice(std::string_view text, Sprite& sprite) {
  const std::vector<std::string> borders = Split(text, ' ');
  auto& slice = sprite.slice;
  for (std::size_t i = 0; i < slice.size(); ++i) {
    // A wrong count, as in "4 4 4", gives -1 on the first pass and throws, so borders[i] is never
    // read out of range. Zero is a valid border.
    slice[i] = borders.size() == slice.size() ? ParseFloat(borders[i]).value_or(-1) : -1;
    if (slice[i] < 0) throw ContentError(sprite.place, "data-slice needs left top right bottom");
  }
  const auto [left, top, right, bottom] = slice;
  // Needs the sprite's width and height to be set already. Borders may meet: 5 and 5 fit a width
  // of 10.
  if (left + right > sprite.width || top + bottom > sprite.height) {
    throw ContentError(sprite.place, "the borders of data-slice overlap");
  }
}

Bitmap Rasterise(std::string_view svg, float width, float height, const Place& place) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxTextureSide) {
    throw ContentError(place, fmt::format("each side must be 1 to {} pixels", kMaxTextureSide));
  }
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), svg.size());
  // Rounding up leaves no part of the picture out: a width of 10.5 is drawn 11 pixels wide, then
  // cropped to 10. The loader does not close the stream, hence the call after it.
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, std::ceil(width), std::ceil(height));
  SDL_RWclose(stream);
  // Dropping the partly covered last row and column keeps a full picture opaque to its edge.
  return Bitmap::Adopt(surface, place).Cropped(0, 0, int(width), int(height));
}

// The file's text; a cut-out comes back filled with the shapes of its data-source.
std::string ReadSvg(const Path& file) {
  std::string svg = ReadFile(file);
  pugi::xml_document document;
  pugi::xml_node root = ParseRoot(document, svg, {file});
  const pugi::xml_attribute source_name = root.attribute("data-source");
  if (!source_name) return svg;

  const Path source = file.parent_path() / source_name.value();
  if (!is_regular_file(source)) {
    throw ContentError({file}, fmt::format("data-source {} is no file", source_name.value()));
  }
  pugi::xml_document whole;
  // Only the children are copied, so the cut-out keeps its own size and viewBox. Each text is
  // parsed with its own file as the place, so an error names the right one.
  for (pugi::xml_node shape : ParseRoot(whole, ReadFile(source), {source})) root.append_copy(shape);
  std::ostringstream filled;
  document.save(filled);
  return filled.str();
}

}  // namespace

void CheckSvg(std::string_view svg, const Place& place) {
  pugi::xml_document document;
  ParseRoot(document, svg, place);
}

Sprite SpriteFromSvg(std::string name, std::string_view svg, const Place& place) {
  pugi::xml_document document;
  const pugi::xml_node root = ParseRoot(document, svg, place);
  const float width = PositiveAttribute(root, "width", place);
  const float height = PositiveAttribute(root, "height", place);
  const float scale =
      root.attribute("data-scale") ? PositiveAttribute(root, "data-scale", place) : 1;

  // With width 40 and data-scale 2 the bitmap is 80 pixels wide, but sprite.width stays 40.
  Sprite sprite{std::move(name), place, Rasterise(svg, width * scale, height * scale, place), width,
                height};
  if (const auto slice = root.attribute("data-slice")) ReadSlice(slice.value(), sprite);
  sprite.bitmap.Bleed();
  return sprite;
}

Sprite SpriteFromSvgFile(const Path& file) {
  return SpriteFromSvg(file.stem(), ReadSvg(file), {file});
}

}  // namespace zv::pack
