#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zv {

// A fault in a template. `place` is "file:line".
class TemplateError : public std::runtime_error {
 public:
  TemplateError(std::string_view place, std::string_view problem)
      : std::runtime_error(std::string(place).append(": ").append(problem)) {}
};

}  // namespace zv
