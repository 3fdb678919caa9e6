#pragma once

#include <string>

namespace zv {

class Driver;

// Carries out one line of a script and gives the one line of JSON that answers it.
// The commands are listed in docs/driver.md.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace zv
