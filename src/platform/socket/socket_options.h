#pragma once

#include <string>

namespace zv {

struct SocketOptions {
  // Real time allowed for each of connecting, the zone login and the room join.
  float step_timeout_seconds = 10;
  // When set, the only authorities trusted, in place of the system's.
  std::string ca_file;
};

}  // namespace zv
