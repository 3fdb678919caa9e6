#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/enum_data_tables.h"
#include "frame/save_records.h"
#include "platform/base/once.h"
#include "platform/scene/component.h"

namespace zv {

// Loads the tables and brings them up to the server's versions. It lives on the title screen's
// node, and shows the start button whenever it has finished or failed.
class FileDataLoader : public Component {
 public:
  // "2.50 KB", or "1.00 MB" above 100,000 bytes.
  static std::string SizeText(std::int64_t bytes);
  // Asks the player, unless the web server's answer is no size.
  static bool OfferDownload(std::string_view size_answer, Once<> on_yes);

  // Each gives false, and leaves the table as it was, unless the file holds a list of rows.
  static bool UncompressDataFromFile(const std::string& name, const std::filesystem::path& path);
  static bool UnCompressDataFromByte(const std::string& name, std::string_view bytes);
  static bool DecompressDataFromResource(const std::string& name);

  // From the cache, failing that from the built-in files. A table is unpacked only once. All but
  // the texts load after the first frame, or before, when one of them is read.
  void LoadTableFromLocalDefault(bool callCompelete);
  void LoadTableFromResourcesDefault(bool callCompelete);

  void AskServerInfo();
  // The tables to fetch, each followed by "|".
  std::string GetUpdateFileInfo();
  // Fetches whatever is outdated without asking.
  void ReAskDownloadUpdateInfo() { ConfirmDownload(); }
  void OnConnectionAmountBack(const std::string& text);

  bool DownCompelete = false;                 // Tables are loaded and no download runs.
  bool HasNewData = false;                    // A download was offered and has not ended.
  bool LoadResourceFlag = false;              // Marks a build that skips the maintenance gate.
  std::map<int, int> ServerConnectionAmount;  // By game server.

 private:
  enum class Source { None, BuiltIn, Cache };
  // Where the loaded rows of each table came from. Shared with a deferred load.
  using Sources = std::map<std::string, Source>;

  void CheckUpdateCallback(const std::string& text);
  void ParseFileSize(const std::string& text);
  void GoOnWithoutUpdate();
  void ConfirmDownload();
  Task WaitingLoading();
  Task LoadAfterFirstFrame();
  void LoadCompelete();

  static bool LoadCached(Sources& sources, const std::string& name);
  static void LoadBuiltIn(Sources& sources, const std::string& name);
  static void LoadLocal(Sources& sources, EnumDataTables kind);
  std::vector<UpdateFileInfo> OutdatedFiles();
  bool Install(const UpdateFileInfo& file, std::string_view body);

  std::shared_ptr<Sources> sources_ = std::make_shared<Sources>();
  bool downloading_ = false;
};

}  // namespace zv
