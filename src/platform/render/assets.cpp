#include "platform/render/assets.h"

#include "platform/base/log.h"
#include "platform/storage/resources.h"

namespace zv {

Assets::Assets(const Resources& resources, Renderer& renderer)
    : resources_(resources), renderer_(renderer) {
  for (const std::string& file : resources.List("atlases")) {
    if (!file.ends_with(".tsv")) continue;
    std::filesystem::path path = file;
    auto page = std::make_unique<Picture>(renderer, LoaderOf(path.replace_extension(".png")));
    atlases_.try_emplace(path.stem(), std::move(page), resources.Read(file).value_or(""));
  }
}

const Atlas* Assets::FindAtlas(std::string_view name) const {
  const auto found = atlases_.find(name);
  return found == atlases_.end() ? nullptr : &found->second;
}

const SpriteFrame* Assets::FindSprite(std::string_view name, const Atlas* first) const {
  const SpriteFrame* frame = first ? first->Find(name) : nullptr;
  for (auto atlas = atlases_.begin(); !frame && atlas != atlases_.end(); ++atlas) {
    frame = atlas->second.Find(name);
  }
  return frame;
}

bool Assets::HasTexture(std::string_view path) const {
  return resources_.Exists(std::string(path) + ".png");
}

std::shared_ptr<Picture> Assets::LoadTexture(const std::string& path) {
  if (!HasTexture(path)) return nullptr;
  std::shared_ptr<Picture> picture = textures_[path].lock();
  if (!picture) {
    picture = std::make_shared<Picture>(renderer_, LoaderOf(path + ".png"));
    textures_[path] = picture;
  }
  return picture;
}

std::shared_ptr<Picture> Assets::DecodeTexture(std::string_view bytes) const {
  std::optional<Image> image = Image::Decode(bytes);
  if (!image) return nullptr;
  return std::make_shared<Picture>(renderer_, [image = std::move(*image)](Renderer& renderer) {
    return renderer.CreateTexture(image);
  });
}

void Assets::PreloadAtlases() {
  for (const auto& [name, atlas] : atlases_) to_preload_.push_back(&atlas.Page());
}

void Assets::BeginFrame() {
  if (to_preload_.empty()) return;
  to_preload_.back()->GetTexture();
  to_preload_.pop_back();
}

Picture::Loader Assets::LoaderOf(std::string file) const {
  // In bands, so that a large picture is not held twice, decoded and in the texture.
  return [&resources = resources_, file = std::move(file)](Renderer& renderer) {
    std::unique_ptr<RenderTexture> texture;
    const bool read = Image::DecodeInBands(
        resources.Read(file).value_or(""),
        [&](int width, int height) { texture = renderer.CreateUnfilledTexture(width, height); },
        [&](int top, const Image& band) { texture->Write(0, top, band); });
    if (read) return texture;
    Log::Error("Cannot read the picture {}", file);
    return std::unique_ptr<RenderTexture>();
  };
}

}  // namespace zv
