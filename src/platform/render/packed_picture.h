#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// How the content build keeps its pictures: the pixels as Image holds them (red, green, blue,
// straight alpha; rows from the top), in bands of rows that are compressed each on its own by LZ4.
// That loads about ten times as fast as PNG for the same size, and a band goes into a texture
// without the whole picture being held.
//
// Little-endian: the tag "ZVPX", the width, the height and the rows in a band (u32 each), the
// packed size of each band (u32 each), then the bands.
class PackedPicture {
 public:
  static constexpr int kChannels = 4;

  // None when the bytes are not such a picture, or their sizes do not add up. `bytes` must
  // outlive the result.
  static std::optional<PackedPicture> Open(std::string_view bytes);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BandRows() const { return band_rows_; }
  int BandCount() const { return static_cast<int>(bands_.size()); }
  // The rows of the last band may be fewer.
  int RowsOf(int band) const;
  // Writes the band's rows into `pixels`, which holds exactly that many. False when the band is
  // broken, and then its pixels are undefined.
  bool DecodeBand(int band, std::span<std::uint8_t> pixels) const;

 private:
  int width_ = 0;
  int height_ = 0;
  int band_rows_ = 0;
  std::vector<std::string_view> bands_;
};

// `pixels` are `width` x `height` pixels as PackedPicture gives them back.
std::string PackPicture(int width, int height, std::span<const std::uint8_t> pixels);

}  // namespace zv
