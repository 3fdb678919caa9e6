#pragma once

#include <string>
#include <vector>

namespace zv::pack {

struct ProcessResult {
  bool succeeded = false;
  // Standard output and standard error together.
  std::string output;
};

// Runs the program `command[0]`, without a shell, and waits for it.
ProcessResult RunProcess(std::vector<std::string> command);

}  // namespace zv::pack
