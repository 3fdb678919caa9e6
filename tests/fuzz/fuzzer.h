#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/base/log.h"

namespace zv {

// Each fuzzer defines this, and includes this header once.
void Fuzz(std::string_view input);

inline void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace zv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zv::Log::SetSink([](zv::LogType, std::string_view) {});
  zv::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
