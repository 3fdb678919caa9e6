#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/render/renderer.h"

namespace zv {

// A texture that is decoded when it is first drawn.
class Picture {
 public:
  using Loader = std::function<std::optional<Image>()>;

  Picture(Renderer& renderer, Loader load) : renderer_(renderer), load_(std::move(load)) {}

  // None when the picture cannot be read.
  const RenderTexture* GetTexture() {
    if (load_) Load();
    return texture_.get();
  }

 private:
  void Load() {
    if (const std::optional<Image> image = load_()) texture_ = renderer_.CreateTexture(*image);
    load_ = nullptr;
  }

  Renderer& renderer_;
  Loader load_;
  std::unique_ptr<RenderTexture> texture_;
};

}  // namespace zv
