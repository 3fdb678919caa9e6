#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The packed files of the tables: built in, or downloaded and cached in the data folder.
// Each loader gives false, and leaves the table as it was, unless the file holds a list of rows.
namespace zv::TableFiles {

// Names come from the server and end up in paths, so ask this first.
bool IsTableName(std::string_view name);
std::filesystem::path CachePath(const std::string& name);

bool UncompressDataFromFile(const std::string& name, const std::filesystem::path& path);
bool UnCompressDataFromByte(const std::string& name, std::string_view bytes);
bool DecompressDataFromResource(const std::string& name);

}  // namespace zv::TableFiles
