/*
 * Packs pixels into bands of rows that LZ4 compresses one by one, and unpacks them band by band.
 * Open checks the header and the table of packed sizes and keeps views into the caller's bytes,
 * decompressing nothing; DecodeBand then unpacks a band independently of the others. PackPicture
 * writes the same layout, so the order of its WriteField calls has to match the offsets that Open
 * reads.
 */
#include "platform/render/packed_picture.h"

#include <algorithm>
#include <stdexcept>

#include <lz4.h>
#include <lz4hc.h>

namespace zv {
namespace {

constexpr std::string_view kTag = "ZVPX";
constexpr std::size_t kFieldSize = 4;
constexpr std::size_t kHeaderSize = kTag.size() + 3 * kFieldSize;
constexpr std::uint32_t kMaxSide = 8192;
// A band of a wide picture still fits in the processor's cache.
constexpr int kBandRows = 32;

// Takes the last byte first, so that the first ends up lowest: the bytes 0, 1, 0, 0 give 256. The
// caller makes sure that four bytes are there.
std::uint32_t ReadField(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = kFieldSize; i-- > 0;) {
    value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
  }
  return value;
}

void WriteField(std::string& bytes, std::uint32_t value) {
  for (std::size_t i = 0; i < kFieldSize; ++i, value >>= 8) {
    bytes.push_back(static_cast<char>(value & 0xff));
  }
}

std::size_t RowBytes(int width) {
  return std::size_t{PackedPicture::kChannels} * width;
}

}  // namespace

std::optional<PackedPicture> PackedPicture::Open(std::string_view bytes) {
  if (bytes.size() < kHeaderSize || !bytes.starts_with(kTag)) return std::nullopt;
  const std::uint32_t width = ReadField(bytes, kTag.size());
  const std::uint32_t height = ReadField(bytes, kTag.size() + kFieldSize);
  const std::uint32_t band_rows = ReadField(bytes, kTag.size() + 2 * kFieldSize);
  // A zero `band_rows` would divide by zero below, and the limit on the sides keeps the rounding
  // sum from wrapping.
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || band_rows == 0 ||
      band_rows > height) {
    return std::nullopt;
  }
  // Rounds up: 70 rows in bands of 32 give 101 / 32 = 3 bands, the last with 6 rows.
  const std::size_t count = (height + band_rows - 1) / band_rows;
  std::size_t at = kHeaderSize + count * kFieldSize;
  if (bytes.size() < at) return std::nullopt;

  PackedPicture picture;
  picture.width_ = static_cast<int>(width);
  picture.height_ = static_cast<int>(height);
  picture.band_rows_ = static_cast<int>(band_rows);
  for (std::size_t band = 0; band < count; ++band) {
    const std::size_t size = ReadField(bytes, kHeaderSize + band * kFieldSize);
    // `at` is within the bytes here, so the subtraction cannot wrap, as `at + size` could with a
    // 32-bit size_t.
    if (size > bytes.size() - at) return std::nullopt;
    picture.bands_.push_back(bytes.substr(at, size));
    at += size;
  }
  if (at != bytes.size()) return std::nullopt;
  return picture;
}

int PackedPicture::RowsOf(int band) const {
  return std::min(band_rows_, height_ - band * band_rows_);
}

bool PackedPicture::DecodeBand(int band, std::span<std::uint8_t> pixels) const {
  // Throws std::out_of_range for a band that does not exist.
  const std::string_view packed = bands_.at(band);
  const std::size_t expected = RowBytes(width_) * RowsOf(band);
  if (pixels.size() != expected) throw std::invalid_argument("The band does not fit");
  // The safe decoder never reads or writes beyond the bounds that it is given.
  const int written =
      LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(pixels.data()),
                          static_cast<int>(packed.size()), static_cast<int>(pixels.size()));
  // A negative result means malformed data; a smaller one would leave the end of the band
  // unwritten.
  return written >= 0 && static_cast<std::size_t>(written) == expected;
}

std::string PackPicture(int width, int height, std::span<const std::uint8_t> pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != RowBytes(width) * height) {
    throw std::invalid_argument("The pixels do not match the size");
  }
  const int band_rows = std::min(kBandRows, height);
  std::string header(kTag);
  WriteField(header, width);
  WriteField(header, height);
  WriteField(header, band_rows);
  std::string bands;
  for (int top = 0; top < height; top += band_rows) {
    const std::span band =
        pixels.subspan(RowBytes(width) * top, RowBytes(width) * std::min(band_rows, height - top));
    // The bound is LZ4's worst case, so even pixels that do not compress fit.
    std::string packed(LZ4_compressBound(static_cast<int>(band.size())), '\0');
    // The slowest packing decodes no slower, and is the smallest.
    const int size = LZ4_compress_HC(reinterpret_cast<const char*>(band.data()), packed.data(),
                                     static_cast<int>(band.size()), static_cast<int>(packed.size()),
                                     LZ4HC_CLEVEL_MAX);
    if (size <= 0) throw std::runtime_error("LZ4 packing failed");
    // The sizes go straight into the header while the bands gather apart, because the whole table
    // comes before the first band.
    WriteField(header, size);
    bands.append(packed.data(), size);
  }
  return header + bands;
}

}  // namespace zv
