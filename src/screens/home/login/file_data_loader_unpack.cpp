// How FileDataLoader turns a packed file into the rows of a table.
#include "data/data_table_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/json/json_value.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"
#include "platform/wire/packed_file.h"
#include "screens/home/login/file_data_loader.h"

namespace zv {
namespace {

// The name selects the table, so it has to be one that the enum knows.
void Load(const std::string& name, std::string_view text) {
  DataTableManager::Instance().LoadIntoTable(EnumClassValue::GetEnumDataTables(name), text);
}

}  // namespace

bool FileDataLoader::UncompressDataFromFile(const std::string& name,
                                            const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  // A file that cannot be read gives false before any unpacking, and the table keeps its rows.
  return bytes && UnCompressDataFromByte(name, *bytes);
}

// Unpacks, tests, and only then loads, so the table is not touched until the text has proved to be
// a list. The parsed value serves just for this test; Load gets the text itself.
bool FileDataLoader::UnCompressDataFromByte(const std::string& name, std::string_view bytes) {
  const std::optional<std::string> text = UnpackLzma(bytes);
  // The format has no checksum, and loading a wrong text would empty the table.
  if (!text || !JsonValue::Parse(*text).As<JsonValue::List>()) {
    Log::Warning("The file of the table {} is unreadable", name);
    return false;
  }
  Load(name, *text);
  return true;
}

bool FileDataLoader::DecompressDataFromResource(const std::string& name) {
  const std::optional<std::string> bytes = Engine::GetResources().Read("json/" + name);
  // Folds a missing resource and a failed unpacking into one empty result, so both end in the same
  // warning and leave the table alone.
  const std::optional<std::string> text = bytes ? UnpackLzma(*bytes) : std::nullopt;
  if (!text) {
    Log::Warning("The built-in table {} is missing or unreadable", name);
    return false;
  }
  Load(name, *text);
  return true;
}

}  // namespace zv
