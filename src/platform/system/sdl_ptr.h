#pragma once

#include <memory>

namespace zv {

template <auto Free>
struct SdlDeleter {
  void operator()(auto* object) const { Free(object); }
};

// Owns something that SDL made, and hands it to `Free` in the end.
template <class T, auto Free>
using SdlPtr = std::unique_ptr<T, SdlDeleter<Free>>;

}  // namespace zv
