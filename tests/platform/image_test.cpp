#include "platform/render/image.h"

#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace zv {
namespace {

std::string AsPng(const Image& image) {
  const std::string file = ::testing::TempDir() + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(image.SavePng(file));
  std::ifstream stream(file, std::ios::binary);
  std::filesystem::remove(file);
  return {std::istreambuf_iterator(stream), {}};
}

TEST(ImageTest, SurvivesSavingAndRefusesBadFiles) {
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
