/*
 * Checks that images survive PNG encoding and that decoding in bands gives the same pixels as
 * decoding whole. Encoded and AsPng produce the files, one through libpng and the other through
 * SavePng. InBands puts the bands together again and checks that they follow on from each other
 * without a gap or an overlap.
 */
#include "platform/render/image.h"

#include <fstream>

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

namespace zv {
namespace {

std::string AsPng(const Image& image) {
  const std::string file = ::testing::TempDir() + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(image.SavePng(file));
  std::ifstream stream(file, std::ios::binary);
  // On POSIX systems the open stream can still be read after its name is gone. The process id in
  // the name keeps parallel runs apart.
  std::filesystem::remove(file);
  return {std::istreambuf_iterator(stream), {}};
}

// Written by libpng itself, from samples in the layout that `format` names.
std::string Encoded(int width, int height, png_uint_32 format) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = png_uint_32(width),
                .height = png_uint_32(height),
                .format = format};
  std::vector<std::uint8_t> samples(PNG_IMAGE_SIZE(png));
  // Gives 0, 37, 74 and so on, wrapping at 251, so that no two rows of these small pictures are
  // alike.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = i * 37 % 251;
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_get_memory_size(png, size, 0, samples.data(), 0, nullptr));
  std::string bytes(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, samples.data(), 0, nullptr));
  return bytes;
}

struct Bands {
  Image whole;
  int count = 0;
  int next_top = 0;
};

std::optional<Bands> InBands(std::string_view bytes) {
  Bands bands;
  // The size callback has to come first, as it makes the picture that the bands are pasted into.
  // On failure the bands pasted so far are thrown away.
  const bool read = Image::DecodeInBands(
      bytes, [&](int width, int height) { bands.whole = Image::Blank(width, height); },
      [&](int top, const Image& band) {
        EXPECT_EQ(top, bands.next_top);
        bands.whole.Paste(0, top, band);
        bands.next_top += band.height;
        ++bands.count;
      });
  if (!read) return std::nullopt;
  EXPECT_EQ(bands.next_top, bands.whole.height);
  return bands;
}

TEST(ImageTest, HandsOverTheSamePixelsInBands) {
  // Plain colour comes in bands, and the rest whole through the full decoder.
  for (const auto& [format, several] :
       {std::pair(PNG_FORMAT_RGBA, true), {PNG_FORMAT_RGB, true}, {PNG_FORMAT_GA, false}}) {
    const std::string png = Encoded(5, 70, format);
    const std::optional<Bands> bands = InBands(png);
    ASSERT_TRUE(bands) << format;
    EXPECT_EQ(bands->whole.pixels, Image::Decode(png).value().pixels) << format;
    EXPECT_EQ(bands->count > 1, several) << format;
  }

  const std::string png = Encoded(5, 70, PNG_FORMAT_RGBA);
  EXPECT_FALSE(InBands(png.substr(0, png.size() / 2)));
  EXPECT_TRUE(InBands(png.substr(0, png.size() - 12)));  // Without its end, as `Decode`.
  EXPECT_FALSE(InBands(""));
  // A sound PNG, but 9000 is wider than the decoder accepts.
  EXPECT_FALSE(InBands(AsPng(Image::Blank(9000, 1))));
}

TEST(ImageTest, SurvivesSavingAndRefusesBadFiles) {
  // The nearly clear pixel would show premultiplied alpha: 3 * 4 / 255 rounds to 0 and could not
  // be restored.
  const Image image{2, 1, {1, 2, 3, 4, 250, 251, 252, 255}};
  const std::string png = AsPng(image);
  EXPECT_EQ(Image::Decode(png).value().pixels, image.pixels);

  EXPECT_FALSE(Image::Decode(""));
  EXPECT_FALSE(Image::Decode("<svg width='1' height='1'/>"));
  EXPECT_FALSE(Image::Decode("\xff\xd8\xff"));
  EXPECT_FALSE(Image::Decode(png.substr(0, 45)));
  EXPECT_FALSE(Image::Decode(AsPng(Image::Blank(9000, 1))));
  EXPECT_FALSE(image.SavePng("/no/such/folder/a.png"));
}

}  // namespace
}  // namespace zv
