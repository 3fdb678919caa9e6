/*
 * Finds pictures and sprites by name and turns picture files into textures. The constructor reads
 * the atlas tables and indexes their sprites, while the pages wait for their loaders to run.
 * PictureFile picks the file for a path, and LoaderOf wraps it in a function that reads and
 * decodes it for a Picture. The sprite index and the preload queue point into the atlases, which
 * must stay put after construction.
 */
#include "platform/render/assets.h"

#include "platform/base/log.h"
#include "platform/render/packed_picture.h"
#include "platform/storage/resources.h"

namespace zv {
namespace {

// The content build packs its pictures; a plain PNG is still read.
constexpr std::string_view kPackedEnding = ".pix";
constexpr std::string_view kPngEnding = ".png";

std::unique_ptr<RenderTexture> LoadPacked(std::string_view bytes, Renderer& renderer) {
  const std::optional<PackedPicture> picture = PackedPicture::Open(bytes);
  if (!picture) return nullptr;
  auto texture = renderer.CreateUnfilledTexture(picture->Width(), picture->Height());
  // One buffer serves all bands. A shorter band lowers only its height: at 100 pixels wide and 16
  // rows, the span covers 6400 bytes.
  Image band = Image::Blank(picture->Width(), picture->BandRows());
  for (int i = 0; i < picture->BandCount(); ++i) {
    band.height = picture->RowsOf(i);
    if (!picture->DecodeBand(i, std::span(band.pixels).first(band.Pitch() * band.height))) {
      return nullptr;
    }
    texture->Write(0, i * picture->BandRows(), band);
  }
  return texture;
}

// In bands, so that a large picture is not held twice, decoded and in the texture.
std::unique_ptr<RenderTexture> LoadPng(std::string_view bytes, Renderer& renderer) {
  std::unique_ptr<RenderTexture> texture;
  const bool read = Image::DecodeInBands(
      bytes,
      [&](int width, int height) { texture = renderer.CreateUnfilledTexture(width, height); },
      [&](int top, const Image& band) { texture->Write(0, top, band); });
  // A picture that breaks off halfway has left a partly filled texture, which is dropped here.
  return read ? std::move(texture) : nullptr;
}

}  // namespace

Assets::Assets(const Resources& resources, Renderer& renderer)
    : resources_(resources), renderer_(renderer) {
  for (const std::string& file : resources.List("atlases")) {
    if (!file.ends_with(".tsv")) continue;
    std::filesystem::path path = file;
    const std::string stem = path.replace_extension();
    // With neither picture file present the loader gets the bare stem, so a missing page is
    // reported when it is decoded, not here.
    auto page = std::make_unique<Picture>(renderer, LoaderOf(PictureFile(stem).value_or(stem)));
    atlases_.try_emplace(path.stem(), std::move(page), resources.Read(file).value_or(""));
  }
  // The first atlas in order keeps a name, as a walk through them would find it.
  for (const auto& [atlas_name, atlas] : atlases_) {
    for (std::string& name : atlas.SpriteNames()) {
      // Looked up before the name is moved away. The pointer stays good because map nodes do not
      // move.
      const SpriteFrame* frame = atlas.Find(name);
      sprites_.try_emplace(std::move(name), frame);
    }
  }
}

const Atlas* Assets::FindAtlas(std::string_view name) const {
  const auto found = atlases_.find(name);
  return found == atlases_.end() ? nullptr : &found->second;
}

const SpriteFrame* Assets::FindSprite(std::string_view name, const Atlas* first) const {
  if (const SpriteFrame* frame = first ? first->Find(name) : nullptr) return frame;
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : found->second;
}

bool Assets::HasTexture(std::string_view path) const {
  return PictureFile(path).has_value();
}

std::shared_ptr<Picture> Assets::LoadTexture(const std::string& path) {
  const auto held = textures_.find(path);
  // An entry outlasts its picture, so lock() can give null for a known path. The picture is then
  // made anew and its entry overwritten.
  if (std::shared_ptr<Picture> picture = held == textures_.end() ? nullptr : held->second.lock()) {
    return picture;
  }
  const std::optional<std::string> file = PictureFile(path);
  if (!file) return nullptr;
  auto picture = std::make_shared<Picture>(renderer_, LoaderOf(*file));
  textures_[path] = picture;
  return picture;
}

std::shared_ptr<Picture> Assets::DecodeTexture(std::string_view bytes) const {
  std::optional<Image> image = Image::Decode(bytes);
  if (!image) return nullptr;
  // The loader keeps the decoded pixels for as long as it lives. The result is not entered in
  // textures_, so decoding the same bytes twice gives two pictures.
  return std::make_shared<Picture>(renderer_, [image = std::move(*image)](Renderer& renderer) {
    return renderer.CreateTexture(image);
  });
}

void Assets::PreloadAtlases() {
  for (const auto& [name, atlas] : atlases_) to_preload_.push_back(&atlas.Page());
}

void Assets::BeginFrame() {
  if (to_preload_.empty()) return;
  // Taken from the back, so the atlases come in reverse order of name.
  to_preload_.back()->GetTexture();
  to_preload_.pop_back();
}

std::optional<std::string> Assets::PictureFile(std::string_view path) const {
  // A packed file wins over a PNG: Texture/bg1 tries Texture/bg1.pix, then Texture/bg1.png.
  for (const std::string_view ending : {kPackedEnding, kPngEnding}) {
    std::string file = std::string(path).append(ending);
    if (resources_.Exists(file)) return file;
  }
  return std::nullopt;
}

Picture::Loader Assets::LoaderOf(std::string file) const {
  // The resources are held by reference and must outlive this loader.
  return [&resources = resources_, file = std::move(file)](Renderer& renderer) {
    const std::string bytes = resources.Read(file).value_or("");
    auto texture =
        file.ends_with(kPackedEnding) ? LoadPacked(bytes, renderer) : LoadPng(bytes, renderer);
    if (!texture) Log::Error("Cannot read the picture {}", file);
    return texture;
  };
}

}  // namespace zv
