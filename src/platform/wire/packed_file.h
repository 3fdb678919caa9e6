#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The LZMA-alone format of the table files: 5 bytes of properties, the unpacked size, the data.
namespace zv {

inline constexpr std::size_t kMaxUnpackedSize = 64 << 20;

std::string PackLzma(std::string_view bytes);
// None when `packed` is damaged, cut short, or holds more than kMaxUnpackedSize.
std::optional<std::string> UnpackLzma(std::string_view packed);

}  // namespace zv
