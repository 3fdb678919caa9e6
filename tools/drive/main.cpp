/*
 * Answers each line of standard input with one line on standard output, through a Driver that
 * lives for the whole run, until "quit" or the end of input.
 */
#include <charconv>
#include <iostream>

#include "platform/system/main_loop.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"

int main(int argc, char** argv) try {
  using namespace zv;
  DriverOptions options{.launch = LaunchOptions::Defaults(), .start_date = SystemDate()};
  options.launch.credentials = CredentialKind::File;
  std::string seed = "1";
  if (!ReadCommandLine(
          argc, argv, options.launch,
          {{"--seed", "The seed of the game's randomness", &seed},
           {"--locale", "The system language: en, ja, zh_TW, ...", &options.locale}})) {
    return 0;
  }
  const char* seed_end = seed.data() + seed.size();
  // The number must reach the end of the text: "12x" stops at the x, and "-1" at once, as the seed
  // is unsigned.
  if (std::from_chars(seed.data(), seed_end, options.seed).ptr != seed_end) {
    throw std::runtime_error("--seed: expected a whole number, not " + seed);
  }

  Driver driver(std::move(options));
  for (std::string line; std::getline(std::cin, line);) {
    // std::endl flushes, so a script on a pipe has its answer before it sends the next line.
    std::cout << RunCommand(driver, line) << std::endl;
    if (line == "quit") break;
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "zovevuva-drive: " << error.what() << '\n';
  return 1;
}
