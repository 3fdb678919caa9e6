#pragma once

#include <functional>
#include <memory>

#include "platform/render/renderer.h"

namespace zv {

// A texture that is decoded when it is first drawn.
class Picture {
 public:
  // None when the picture cannot be read.
  using Loader = std::function<std::unique_ptr<RenderTexture>(Renderer&)>;

  Picture(Renderer& renderer, Loader load) : renderer_(renderer), load_(std::move(load)) {}

  // None when the picture cannot be read.
  const RenderTexture* GetTexture() {
    if (load_) Load();
    return texture_.get();
  }

 private:
  void Load() {
    texture_ = load_(renderer_);
    load_ = nullptr;
  }

  Renderer& renderer_;
  Loader load_;
  std::unique_ptr<RenderTexture> texture_;
};

}  // namespace zv
