#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/settings.h"

namespace zv {

enum class CredentialKind { Keyring, File };

// What a run of the client is given from outside.
struct LaunchOptions {
  // The folders beside the program and in the player's home.
  static LaunchOptions Defaults();

  std::filesystem::path content_dir;
  std::filesystem::path data_dir;
  CredentialKind credentials = CredentialKind::Keyring;
  int width = 540;
  int height = 960;
  Settings settings;
};

// An option that only one program has.
struct ExtraOption {
  std::string flag;
  std::string help;
  std::string* value;
};

// Applies the settings file and then the command line to `options`. False when the program has
// only been asked for help. Throws std::runtime_error, with one clear line, for bad input.
bool ReadCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                     const std::vector<ExtraOption>& extras = {});

}  // namespace zv
