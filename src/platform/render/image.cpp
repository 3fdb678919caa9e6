/*
 * Decodes PNG and JPEG bytes to RGBA pixels, saves PNG files, and pastes and shrinks images. Both
 * ways of decoding check the file size and the dimensions in the header before they make room for
 * pixels. Decode gives the whole image, while DecodeInBands reads a plain PNG through one small
 * buffer and falls back on Decode for the rest. Inside the decoders an image without pixels means
 * failure.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include <SDL_image.h>
#include <png.h>

#include "platform/base/log.h"
#include "platform/render/sdl_surface.h"
#include "platform/system/sdl_ptr.h"
#include "platform/system/shared_library.h"

namespace zv {
namespace {

// Bounds an image at 8192 x 8192 x 4 bytes, which is 256 MiB.
constexpr std::uint32_t kMaxSide = 8192;
constexpr std::size_t kMaxFileSize = 64 << 20;

// Zero beyond the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
  if (offset + length > bytes.size()) return 0;
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(offset, length)) {
    // The cast matters where char is signed: 0xff would otherwise widen to all ones and spoil the
    // bytes before it.
    value = value << 8 | static_cast<std::uint8_t>(byte);
  }
  return value;
}

bool IsSaneSize(std::uint32_t width, std::uint32_t height) {
  // Refusing zero also refuses a header cut short, for which BigEndian gives zero.
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// The size is read before decoding, because a tiny file can claim gigabytes of pixels.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
// Eight bytes of signature, four of length and four of chunk name, so the width is at 16 and the
// height at 20. The length is given to kPngStart because the text contains zero bytes.
constexpr std::size_t kIhdrWidth = kPngStart.size();

bool IsSanePng(std::string_view bytes) {
  return bytes.starts_with(kPngStart) &&
         IsSaneSize(BigEndian(bytes, kIhdrWidth, 4), BigEndian(bytes, kIhdrWidth + 4, 4));
}

bool IsSaneJpeg(std::string_view bytes) {
  constexpr std::uint32_t kBaselineFrame = 0xffc0;
  constexpr std::uint32_t kProgressiveFrame = 0xffc2;
  // From here the segments are walked until one holds the frame size. A length counts its own two
  // bytes, so a length of 16 moves on by 18. A byte other than 0xff where a marker should be, or
  // the end of the bytes, stops the walk and the picture is refused.
  if (!bytes.starts_with("\xff\xd8")) return false;
  // A segment is a marker and then its length, two bytes each.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      // Marker, length and one byte of sample depth come first, so the height is at 5 and the
      // width at 7.
      return IsSaneSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
  }
  return false;
}

// Straight into the image, where SDL would need as much memory again.
Image DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
  png.format = PNG_FORMAT_RGBA;
  // Has 16-bit files that state no gamma read as sRGB, where libpng would take them as linear.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Image image = Image::Blank(static_cast<int>(png.width), static_cast<int>(png.height));
  // A stride of zero means rows without gaps, as Blank lays them out.
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return {};
  return image;
}

struct PngSource {
  std::string_view bytes;
  std::size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep to, std::size_t length) {
  auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
  // png_error does not return, so the copy below is not reached. The position never passes the
  // end, which keeps the subtraction from wrapping.
  if (length > source.bytes.size() - source.at) png_error(png, "truncated");
  std::memcpy(to, source.bytes.data() + source.at, length);
  source.at += length;
}

// Quietly, as the full decoder fails.
[[noreturn]] void FailPng(png_structp png, png_const_charp) {
  // Lands at the setjmp in ReadPngBands, which must therefore be set before anything is read.
  png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

// kUnsuited promises that nothing has been handed out yet, so the caller may start over with the
// full decoder. After kFailed some bands may already be taken.
enum class Banded { kDone, kFailed, kUnsuited };

// Only plain 8-bit colour, which libpng hands over as it lies; the full decoder converts the rest.
bool IsPlainRgb(png_structp png, png_infop info) {
  const int type = png_get_color_type(png, info);
  // An interlaced picture is stored in several passes over its whole area, so its rows cannot be
  // finished band by band.
  return png_get_bit_depth(png, info) == 8 &&
         (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGB_ALPHA) &&
         png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
         !png_get_valid(png, info, PNG_INFO_tRNS | PNG_INFO_iCCP) &&
         // An sRGB chunk brings its own gamma and primaries, which are the ones wanted.
         (png_get_valid(png, info, PNG_INFO_sRGB) ||
          !png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_cHRM));
}

// The caller owns everything with a destructor, since libpng leaves by a jump over this frame.
Banded ReadPngBands(png_structp png, png_infop info, Image& band, std::vector<png_bytep>& rows,
                    const std::function<void(int, int)>& begin,
                    const std::function<void(int, const Image&)>& take) {
  // An error in any libpng call below comes back here with a nonzero value.
  if (setjmp(png_jmpbuf(png))) return Banded::kFailed;
  png_read_info(png, info);
  if (!IsPlainRgb(png, info)) return Banded::kUnsuited;
  if (png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB) {
    // Adds an opaque alpha byte to each pixel, since the band has four channels.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  }
  png_read_update_info(png, info);
  const int height = static_cast<int>(png_get_image_height(png, info));
  begin(band.width, height);
  // Kept apart because the loop lowers band.height for the last band.
  const int band_rows = band.height;
  // The row pointers serve each band in turn. The next band overwrites the same pixels, so `take`
  // must be done with them when it returns.
  for (int row = 0; row < band_rows; ++row) rows.push_back(band.At(0, row));
  for (int top = 0; top < height; top += band_rows) {
    // A height of 70 in bands of 32 gives 32, 32 and 6 rows, at 0, 32 and 64.
    band.height = std::min(band_rows, height - top);
    png_read_rows(png, rows.data(), nullptr, band.height);
    take(top, band);
  }
  return Banded::kDone;
}

// Only a downloaded picture may be a JPEG, so its library, which brings eight more, waits for one.
struct ImageLibrary {
  SharedLibrary library{"libSDL2_image-2.0.so.0"};
  ZV_LIBRARY_FUNCTION(library, IMG_LoadJPG_RW);
};

Image DecodeJpeg(std::string_view bytes) {
  std::string why;
  const ImageLibrary* images = LoadOnce<ImageLibrary>(why);
  if (!images) {
    Log::Warning("No JPEG can be read: {}", why);
    return {};
  }
  // The size fits an int because Decode has already refused anything over kMaxFileSize.
  const SdlPtr<SDL_RWops, SDL_RWclose> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  return TakeSurface(images->IMG_LoadJPG_RW(source.get()));
}

// Weighted by alpha, so that the colour of transparent pixels leaves no fringe.
void AverageSquare(const std::uint8_t* corner, int pitch, int side, std::uint8_t* result) {
  std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
  for (int y = 0; y < side; ++y) {
    const std::uint8_t* pixel = corner + y * pitch;
    for (int x = 0; x < side; ++x, pixel += Image::kChannels) {
      // In a square of 2 by 2 with one opaque pixel of red 200 and three clear ones, red stays 200
      // and alpha becomes 255 / 4 = 63.
      const unsigned weight = pixel[Image::kAlpha];
      red += pixel[0] * weight;
      green += pixel[1] * weight;
      blue += pixel[2] * weight;
      alpha += weight;
    }
  }
  // Leaves the result as it was, which is transparent in the blank image that Reduced passes, and
  // avoids dividing by zero.
  if (alpha == 0) return;
  result[0] = red / alpha;
  result[1] = green / alpha;
  result[2] = blue / alpha;
  result[Image::kAlpha] = alpha / (side * side);
}

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes) {
  const bool png = IsSanePng(bytes);
  if (bytes.size() > kMaxFileSize || !(png || IsSaneJpeg(bytes))) return std::nullopt;
  Image image = png ? DecodePng(bytes) : DecodeJpeg(bytes);
  if (image.pixels.empty()) return std::nullopt;
  return image;
}

bool Image::DecodeInBands(std::string_view bytes, const std::function<void(int, int)>& begin,
                          const std::function<void(int top, const Image& band)>& take) {
  // Small enough to stay in the processor's cache, and made once for the whole picture.
  constexpr int kBandRows = 32;
  // Stays so for a JPEG, or when libpng cannot set itself up, and so leads to the full decoder.
  Banded result = Banded::kUnsuited;
  if (bytes.size() <= kMaxFileSize && IsSanePng(bytes)) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, IgnorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info) {
      PngSource source{bytes};
      png_set_read_fn(png, &source, ReadPngBytes);
      // Made here and not in ReadPngBands, so that it is destroyed normally after a jump.
      Image band = Blank(static_cast<int>(BigEndian(bytes, kIhdrWidth, 4)), kBandRows);
      std::vector<png_bytep> rows;
      result = ReadPngBands(png, info, band, rows, begin, take);
    }
    png_destroy_read_struct(&png, &info, nullptr);
  }
  // A failed read is not tried again, since `begin` and `take` may have run and would see the
  // picture twice.
  if (result != Banded::kUnsuited) return result == Banded::kDone;
  std::optional<Image> image = Decode(bytes);
  if (!image) return false;
  begin(image->width, image->height);
  // The fallback hands over the whole picture as a single band.
  take(0, *image);
  return true;
}

bool Image::SavePng(const std::filesystem::path& file) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width),
                .height = static_cast<png_uint_32>(height),
                .format = PNG_FORMAT_RGBA};
  const bool written = png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr);
  png_image_free(&png);
  return written;
}

Image Image::Blank(int width, int height) {
  // Starting from size_t keeps the product out of int: 30000 by 30000 needs 3,600,000,000 bytes.
  return {width, height, std::vector<std::uint8_t>(std::size_t{kChannels} * width * height)};
}

void Image::Paste(int x, int y, const Image& other) {
  for (int row = 0; row < other.height; ++row) {
    // Row by row, because the two images may differ in pitch. Nothing checks the bounds, and
    // `other` must be another image, as memcpy allows no overlap.
    std::memcpy(At(x, y + row), other.At(0, row), other.Pitch());
  }
}

Image Image::Reduced(int factor) const {
  // Rows and columns left over are dropped: a width of 101 at a factor of 2 gives 50. The factor
  // must be at least 1.
  Image result = Blank(width / factor, height / factor);
  const int pitch = Pitch();
  for (int y = 0; y < result.height; ++y) {
    const std::uint8_t* from = At(0, y * factor);
    std::uint8_t* to = result.At(0, y);
    for (int x = 0; x < result.width; ++x) {
      AverageSquare(from + x * factor * kChannels, pitch, factor, to + x * kChannels);
    }
  }
  return result;
}

}  // namespace zv
