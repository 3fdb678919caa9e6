/*
 * Tests the packed picture format and how the assets load it. Packed and Unpacked make the round
 * trip: Open checks that the header and the sizes agree, and DecodeBand then unpacks one band at a
 * time, which may still fail. The tests rely on the layout: a 4-byte mark, then width, height and
 * rows per band, then the size of each band, then the bands. RecordingRenderer keeps the contents
 * of its textures, so that the last test can see which file was loaded.
 */
#include "platform/render/packed_picture.h"

#include <gmock/gmock.h>

#include "platform/render/assets.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"
#include "support/temp_dir.h"

namespace zv {
namespace {

// Rows that differ from each other, so that a band out of place shows.
Image Sample(int width, int height) {
  Image image = Image::Blank(width, height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i * 37 % 251;
  return image;
}

std::string Packed(const Image& image) {
  return PackPicture(image.width, image.height, image.pixels);
}

// Its sizes add up, but its one band is not LZ4.
std::string WithBrokenBand() {
  // 16 bytes of header and 4 for the size of the single band. Overwriting starts behind them, so
  // the length still matches.
  constexpr std::size_t kHeaderAndOneBand = 20;
  std::string bytes = Packed(Sample(5, 20));
  std::fill(bytes.begin() + kHeaderAndOneBand, bytes.end(), '\xff');
  return bytes;
}

// None where a band does not decode.
std::optional<Image> Unpacked(std::string_view bytes) {
  const std::optional<PackedPicture> picture = PackedPicture::Open(bytes);
  if (!picture) return std::nullopt;
  Image image = Image::Blank(picture->Width(), picture->Height());
  std::span<std::uint8_t> rest = image.pixels;
  for (int band = 0; band < picture->BandCount(); ++band) {
    // The last band may have fewer rows, so the size is worked out band by band: 5 pixels by 6
    // rows would take 4 * 5 * 6 = 120 bytes.
    const std::size_t size = std::size_t{4} * image.width * picture->RowsOf(band);
    if (!picture->DecodeBand(band, rest.first(size))) return std::nullopt;
    rest = rest.subspan(size);
  }
  EXPECT_TRUE(rest.empty());
  return image;
}

TEST(PackedPictureTest, GivesBackEveryPixel) {
  // One row, a height that fills its bands exactly, and a last band that is short.
  for (const auto& [width, height] : {std::pair(1, 1), {3, 64}, {5, 70}}) {
    const Image image = Sample(width, height);
    const std::optional<Image> unpacked = Unpacked(Packed(image));
    ASSERT_TRUE(unpacked) << width << "x" << height;
    EXPECT_EQ(unpacked->width, width);
    EXPECT_EQ(unpacked->pixels, image.pixels) << width << "x" << height;
  }
  // Makes sure that the 70 rows above really were split.
  EXPECT_GT(PackedPicture::Open(Packed(Sample(5, 70)))->BandCount(), 1);
  // 2 by 2 pixels need 16 bytes, so 15 are refused.
  EXPECT_THROW(PackPicture(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
}

TEST(PackedPictureTest, RefusesWhatDoesNotAddUp) {
  const std::string good = Packed(Sample(5, 70));
  const auto with_field = [&](std::size_t offset, std::uint32_t value) {
    std::string bytes = good;
    // Writes the lowest byte first: 9000, which is 0x2328, becomes 28 23 00 00.
    for (int i = 0; i < 4; ++i, value >>= 8) bytes[offset + i] = static_cast<char>(value & 0xff);
    return bytes;
  };
  const std::string refused[] = {
      "",
      good.substr(0, 15),
      good.substr(0, good.size() - 1),
      good + '\0',
      "PNG!" + good.substr(4),
      with_field(4, 0),     // no width
      with_field(8, 9000),  // too tall, and the bands no longer match
      with_field(12, 0),    // no rows in a band
      with_field(12, 71),   // a band taller than the picture
      with_field(16, 1 << 30),
  };
  for (const std::string& bytes : refused) EXPECT_FALSE(PackedPicture::Open(bytes));

  // Open does not unpack, so it accepts a picture whose band is damaged; whoever uses it has to
  // check the result of DecodeBand.
  EXPECT_TRUE(PackedPicture::Open(WithBrokenBand()));
  EXPECT_FALSE(Unpacked(WithBrokenBand()));
}

// Keeps what is written into its textures.
class RecordingRenderer : public Renderer {
 public:
  struct Texture : RenderTexture {
    explicit Texture(Image start) : image(std::move(start)) {}
    Vec2 Size() const override { return {image.width, image.height}; }
    void Write(int x, int y, const Image& part) override { image.Paste(x, y, part); }
    Image image;
  };

  Vec2 OutputSize() const override { return {1, 1}; }
  std::unique_ptr<RenderTexture> CreateTexture(const Image& image) override {
    return std::make_unique<Texture>(image);
  }
  void Clear(Color) override {}
  void DrawQuads(const RenderTexture&, std::span<const Vertex>, const Rect&) override {}
  void Present() override {}
};

TEST(PackedPictureTest, TheContentsPackedPicturesLoadBeforeItsPngs) {
  const TempDir folder;
  std::filesystem::create_directory(folder / "Texture");
  const Image image = Sample(5, 70);
  WriteFileAtomically(folder / "Texture/packed.pix", Packed(image));
  WriteFileAtomically(folder / "Texture/both.pix", Packed(image));
  // A single pixel, so that the comparison below fails if the PNG is preferred to the packed file
  // of the same name.
  ASSERT_TRUE(Sample(1, 1).SavePng(folder / "Texture/both.png"));
  ASSERT_TRUE(image.SavePng(folder / "Texture/plain.png"));
  WriteFileAtomically(folder / "Texture/broken.pix", WithBrokenBand());

  const Resources resources(folder.Path());
  RecordingRenderer renderer;
  Assets assets(resources, renderer);
  for (const char* path : {"Texture/packed", "Texture/both", "Texture/plain"}) {
    const std::shared_ptr<Picture> picture = assets.LoadTexture(path);
    const auto* texture = dynamic_cast<const RecordingRenderer::Texture*>(picture->GetTexture());
    ASSERT_TRUE(texture) << path;
    EXPECT_EQ(texture->image.pixels, image.pixels) << path;
  }
  // A damaged file still gives a picture, but one without a texture, while a missing file gives
  // none at all.
  EXPECT_FALSE(assets.LoadTexture("Texture/broken")->GetTexture());
  EXPECT_FALSE(assets.LoadTexture("Texture/missing"));
}

}  // namespace
}  // namespace zv
