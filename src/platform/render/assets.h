#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/atlas.h"

namespace zv {

class Resources;

// Owns the atlases for the whole run, and shares each other picture while someone holds it.
class Assets {
 public:
  Assets(const Resources& resources, Renderer& renderer);

  const Atlas* FindAtlas(std::string_view name) const;
  // Sprite names are unique, so any atlas may hold it; `first` is only looked at first.
  const SpriteFrame* FindSprite(std::string_view name, const Atlas* first = nullptr) const;

  // A path is written without the ending, as in "Texture/bg1".
  bool HasTexture(std::string_view path) const;
  // None when it is missing.
  std::shared_ptr<Picture> LoadTexture(const std::string& path);
  // None when the bytes are no picture.
  std::shared_ptr<Picture> DecodeTexture(std::string_view bytes) const;

  // Has every atlas decoded over the next frames drawn, so that no screen waits for one later.
  void PreloadAtlases();
  // Call before drawing a frame: it decodes one of those.
  void BeginFrame();

 private:
  // The file that holds the picture of a path without its ending.
  std::optional<std::string> PictureFile(std::string_view path) const;
  Picture::Loader LoaderOf(std::string file) const;

  const Resources& resources_;
  Renderer& renderer_;
  std::map<std::string, Atlas, std::less<>> atlases_;
  // Every sprite by name, since a walk through the atlases costs each row of a long list dearly.
  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, const SpriteFrame*, NameHash, std::equal_to<>> sprites_;
  std::map<std::string, std::weak_ptr<Picture>> textures_;
  std::vector<Picture*> to_preload_;
};

}  // namespace zv
