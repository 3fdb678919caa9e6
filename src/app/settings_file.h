#pragma once

#include <filesystem>
#include <string_view>

#include "frame/settings.h"

namespace zv {

// Overwrites what the TOML file sets. Throws std::runtime_error naming the file and the line.
void ReadSettingsFile(const std::filesystem::path& file, Settings& settings);

bool IsWebBase(std::string_view address);

}  // namespace zv
