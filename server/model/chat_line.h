#pragma once

#include <cstdint>
#include <string>

namespace zv::server {

// One line of the world chat or of a private one, with its writer as they were at the time.
struct ChatLine {
  int index = 0;
  int uid = 0;
  std::string name;
  int head_id = 0;
  std::string content;
  std::int64_t tick = 0;
};

}  // namespace zv::server
