#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

// "[RRGGBB]" starts a colour and "[-]" returns to the one before. Other brackets are plain text.
namespace zv::Markup {

// The length in bytes of the tag that starts at `offset`; 0 when none does.
std::size_t TagLength(std::string_view text, std::size_t offset);

// The tags that are open at some point of a text.
class ColorStack {
 public:
  // `tag` is one whole tag. A "[-]" too many does nothing.
  void Apply(std::string_view tag);
  std::optional<Color> Top() const;

 private:
  std::vector<Color> colors_;
};

}  // namespace zv::Markup
