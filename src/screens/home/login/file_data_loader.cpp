/*
 * Chooses for each table between the cached file, the built-in file and a download, and tells the
 * title screen when play can start. The local load comes first; AskServerInfo then leads through
 * CheckUpdateCallback, which compares versions and asks for the download size, to ParseFileSize,
 * which puts the question to the player. WaitingLoading fetches the files one after another and
 * installs them. The map behind sources_ remembers what is in memory, so that later passes can
 * skip tables already unpacked, and downloading_ keeps a second download from starting.
 */
#include "screens/home/login/file_data_loader.h"

#include "data/data_table_manager.h"
#include "data/data_utility.h"
#include "data/enum_data_tables.h"
#include "frame/corutine_instance.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "net/network_manager.h"
#include "net/server_info.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"
#include "platform/http/http_client.h"
#include "platform/scene/task.h"
#include "platform/storage/files.h"
#include "platform/templates/schema.h"
#include "screens/home/login/ui_login.h"

namespace zv {
namespace {

constexpr char kDownloadPath[] = "HotfixRequestHandler.php";
// Compared with the size in bytes, and inclusive: exactly 100,000 bytes give "100.00 KB", while
// 250,000 give "0.25 MB".
constexpr std::int64_t kLargestInKilobytes = 100'000;
constexpr int kDownloadQuestionString = 103;
constexpr int kCheckFailedString = 90100;
constexpr int kDownloadFailedString = 90101;

// Names come from the server and end up in paths, so this is asked first.
bool IsTableName(std::string_view name) {
  return EnumClassValue::GetEnumDataTables(name) != EnumDataTables::None;
}

// The name goes into the path unchecked, so callers pass only names that come from the table enum
// or have passed IsTableName.
std::filesystem::path CachePath(const std::string& name) {
  return std::filesystem::path(Engine::DataPath()) / (name + ".bytes");
}

// Only sets the address; the connection is opened later, when the player taps start.
void UseServer(const ServerList& server) {
  NetworkManager& network = NetworkManager::Inst();
  network.host = server.host;
  network.zone = server.zone;
  network.port = server.port;
  Log::Info("Use Server Ip:{}", server.host);
}

// A file that was never recorded counts as outdated. A saved version above the listed one counts
// as current: with 7 saved and 5 listed, nothing is fetched.
bool IsUpToDate(const UpdateFileInfo& listed) {
  const auto& saved = GameMain::Inst().FileDatas;
  const auto entry = saved.find(listed.FileName);
  return entry != saved.end() && entry->second.VersionNum >= listed.VersionNum;
}

HttpHandle RequestFile(const UpdateFileInfo& file) {
  Log::Info("發現更新 {} Version:{}", file.FileName, file.VersionNum);
  const Settings& settings = Settings::Get();
  return Engine::GetHttp().Post(CorutineInstance::WebServer() + kDownloadPath,
                                {{"ver", std::to_string(settings.BuildVersion)},
                                 {"v", settings.Version},
                                 {"f_name", file.FileName}});
}

// After 1 of 4 files the share is 0.25 and the text shows 25 percent. The caller reports from
// inside its loop over the files, so count is at least 1.
void ShowProgress(int done, int count) {
  const float share = Ratio(1, count) * done;
  UI_Common::Inst().SetProgressLoading(
      share, fmt::format("Download Data...({}%)", FormatFixed(share * 100)), true);
}

// Takes what stands before the next separator off `text`.
std::string_view TakeUpTo(char separator, std::string_view& text) {
  // Without a separator, find gives npos and the whole rest is taken. The min below keeps the
  // skipped separator from running past the end: "1|2" gives "1" and leaves "2", and the next call
  // gives "2" and leaves nothing.
  const std::string_view part = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(part.size() + 1, text.size()));
  return part;
}

}  // namespace

ZV_COMPONENT(FileDataLoader) {
  ZV_PROPERTIES(LoadResourceFlag);
}

std::string FileDataLoader::SizeText(std::int64_t bytes) {
  const float kilobytes = static_cast<float>(bytes) / 1000;
  return bytes > kLargestInKilobytes ? FormatFixed(kilobytes / 1000) + " MB"
                                     : FormatFixed(kilobytes) + " KB";
}

bool FileDataLoader::OfferDownload(std::string_view size_answer, Once<> on_yes) {
  const auto bytes = ParseNumber<std::int64_t>(size_answer);
  // Zero passes and is still offered; a negative number or other text is refused, and the caller
  // has to go on without a download.
  if (!bytes || *bytes < 0) return false;
  UI_Common::Inst().ShowConfirmWindow(Text(kDownloadQuestionString, {{"%a", SizeText(*bytes)}}),
                                      std::move(on_yes));
  return true;
}

void FileDataLoader::LoadTableFromLocalDefault(bool callCompelete) {
  Log::Info("--- 從本地端載入Data ---");
  LoadLocal(*sources_, EnumDataTables::StringData);
  // The title's first frame shows only texts.
  DataTableManager::Instance().DeferTables([sources = sources_] {
    for (const EnumDataTables kind : kDataTables) {
      if (kind != EnumDataTables::StringData) LoadLocal(*sources, kind);
    }
  });
  StartTask(LoadAfterFirstFrame());
  // This runs while the other tables may still be deferred, so the start button does not wait for
  // them.
  if (callCompelete) LoadCompelete();
}

Task FileDataLoader::LoadAfterFirstFrame() {
  // The count has to pass 1, which leaves the first frame free of the unpacking work.
  co_await Until([] { return Engine::FrameCount() > 1; });
  DataTableManager::Instance().LoadDeferredTables();
}

void FileDataLoader::LoadTableFromResourcesDefault(bool callCompelete) {
  Log::Info("--- 從Resource載入Data ---");
  for (const EnumDataTables kind : kDataTables) {
    // Tables that came from the cache are replaced here too, since LoadBuiltIn skips only those
    // already marked BuiltIn.
    LoadBuiltIn(*sources_, EnumClassValue::GetFileName(kind));
  }
  if (callCompelete) LoadCompelete();
}

void FileDataLoader::LoadLocal(Sources& sources, EnumDataTables kind) {
  const std::string name = EnumClassValue::GetFileName(kind);
  if (!LoadCached(sources, name)) LoadBuiltIn(sources, name);
}

bool FileDataLoader::LoadCached(Sources& sources, const std::string& name) {
  const std::filesystem::path path = CachePath(name);
  std::error_code unreadable;
  // The file is looked for even when its rows are already in memory. That way a deleted file gives
  // false and OutdatedFiles lists it for download. The overload with an error code reports a
  // failed lookup as false instead of throwing.
  if (!std::filesystem::exists(path, unreadable)) return false;
  // A first lookup creates the entry as None, which differs from Cache and so leads to unpacking.
  // Once the mark is Cache, the file is not unpacked again.
  if (sources[name] != Source::Cache && !UncompressDataFromFile(name, path)) {
    return false;
  }
  sources[name] = Source::Cache;
  return true;
}

void FileDataLoader::LoadBuiltIn(Sources& sources, const std::string& name) {
  if (sources[name] == Source::BuiltIn) return;
  Log::Info("[LZMA] --- Read Resource:{}", name);
  // The mark changes only on success, so a failed table is tried again on the next call.
  if (DecompressDataFromResource(name)) sources[name] = Source::BuiltIn;
}

void FileDataLoader::LoadCompelete() {
  Log::Info("-- LoadCompelete --");
  HasNewData = false;
  // A local load can finish while a download is still running; the start button must then not lead
  // into the game yet.
  DownCompelete = !downloading_;
  UI_Login::Inst().ShowStart();
}

void FileDataLoader::AskServerInfo() {
  CorutineInstance::SendGetServerInfo(Weak(&FileDataLoader::CheckUpdateCallback));
}

void FileDataLoader::CheckUpdateCallback(const std::string& text) {
  Log::Info("-----CheckUpdateCallback-----{}", text);
  ServerInfo& info = GameMain::serverInfo();
  // An answer that cannot be read ends the check, and the player goes on with the tables already
  // loaded.
  if (!DataUtility::DeserializeObject(text, info)) return GoOnWithoutUpdate();
  if (info.UseServerHost && !info.SerList.empty()) UseServer(info.SerList.front());
  if (!info.UseServerData) return LoadTableFromLocalDefault(true);

  ServerConnectionAmount.clear();
  // Starts each listed server at zero. These keys also decide which ids OnConnectionAmountBack
  // accepts later.
  for (const ServerList& server : info.SerList) ServerConnectionAmount[server.id] = 0;
  std::string list = GetUpdateFileInfo();
  // With nothing to fetch, the download task still runs: its loop is skipped, and it goes straight
  // to saving and LoadCompelete. The early return also protects pop_back, which is undefined on an
  // empty string.
  if (list.empty()) return ConfirmDownload();
  // Drops the closing bar, so "A|B|" is sent as "A|B".
  list.pop_back();
  Log::Info("Datas:{}", list);
  CorutineInstance::SendGetUpdateDataSize(list, Weak(&FileDataLoader::ParseFileSize));
}

// Besides listing files, this loads current tables from the cache as a side effect of LoadCached.
// A file is listed if its version is behind, or if the version is current but the cached file is
// missing or cannot be unpacked.
std::vector<UpdateFileInfo> FileDataLoader::OutdatedFiles() {
  std::vector<UpdateFileInfo> files;
  for (const UpdateFileInfo& file : GameMain::serverInfo().Datas) {
    if (!IsTableName(file.FileName)) {
      Log::Warning("The server lists {}, which is no table", file.FileName);
    } else if (!IsUpToDate(file)) {
      Log::Info("發現更新AAA {} Version:{}", file.FileName, file.VersionNum);
      files.push_back(file);
    } else if (!LoadCached(*sources_, file.FileName)) {
      Log::Info("檔案遺失..加入下載:{}", file.FileName);
      files.push_back(file);
    }
  }
  return files;
}

std::string FileDataLoader::GetUpdateFileInfo() {
  std::string list;
  for (const UpdateFileInfo& file : OutdatedFiles()) list += file.FileName + '|';
  return list;
}

void FileDataLoader::ParseFileSize(const std::string& text) {
  // Hides the busy indicator unless a download is already running, in which case it has to stay.
  UI_Common::Inst().ShowLoadingFlower(downloading_);
  if (!OfferDownload(text, Weak(&FileDataLoader::ConfirmDownload))) return GoOnWithoutUpdate();
  // While this is set, a tap on start asks the server again instead of logging in, so a player who
  // turned the download down gets the question once more. LoadCompelete clears it.
  HasNewData = true;
  UI_Login::Inst().ShowStart();
}

// The tables at hand are good enough to play with.
void FileDataLoader::GoOnWithoutUpdate() {
  UI_Common::Inst().ShowFloatHint(kCheckFailedString);
  LoadCompelete();
}

void FileDataLoader::ConfirmDownload() {
  // A second request during a download is ignored, as both would write the same tables and cache
  // files.
  if (!downloading_) StartTask(WaitingLoading());
}

Task FileDataLoader::WaitingLoading() {
  downloading_ = true;
  DownCompelete = false;
  UI_Common::Inst().ShowLoadingFlower(true);
  Log::Info("--- 從server端載入Data ---");

  // The list is worked out afresh and holds copies, so a new server answer that arrives during a
  // wait below cannot disturb the loop.
  const std::vector<UpdateFileInfo> files = OutdatedFiles();
  int done = 0;
  bool all_installed = true;
  for (const UpdateFileInfo& file : files) {
    const HttpHandle response = RequestFile(file);
    // One request at a time. The reference in the lambda stays valid because `response` lives in
    // the coroutine's frame across the wait.
    co_await Until([&] { return response->done; });
    if (!response->error.empty()) Log::Warning("{} >> {}", file.FileName, response->error);
    // A failed file is remembered but does not stop the others. On a transport error Install is
    // not called at all.
    if (!response->error.empty() || !Install(file, response->body)) all_installed = false;
    ShowProgress(++done, files.size());
  }

  // Has to come before LoadCompelete, which derives DownCompelete from it; otherwise the start
  // button would stay without effect.
  downloading_ = false;
  GameMain::SaveAll();
  LoadCompelete();
  UI_Common& common = UI_Common::Inst();
  common.SetProgressLoading(1, "", false);
  common.ShowLoadingFlower(false);
  if (!all_installed) common.ShowCommonHint(kDownloadFailedString);
}

// The version is recorded last, so that it never speaks for a file that is not there.
bool FileDataLoader::Install(const UpdateFileInfo& file, std::string_view body) {
  // Unpacking comes first, so a body that cannot be read never replaces the cached file.
  if (!UnCompressDataFromByte(file.FileName, body)) return false;
  (*sources_)[file.FileName] = Source::Cache;
  // If the write fails, the new rows stay in use for this session but their version is not
  // recorded, and the player is told at the end of the download.
  if (!WriteFileAtomically(CachePath(file.FileName), body)) return false;
  GameMain::Inst().UpdateDataInfo(file);
  return true;
}

// The text is "1|2|#30|40|": the ids, then their counts.
void FileDataLoader::OnConnectionAmountBack(const std::string& text) {
  std::string_view counts = text;
  std::string_view ids = TakeUpTo('#', counts);
  // Both halves are consumed in step: "1|2|" and "30|40|" give 1 with 30, then 2 with 40. An id
  // without a closing bar is not read.
  while (ids.find('|') != ids.npos) {
    const std::optional<int> id = ParseNumber(TakeUpTo('|', ids));
    const std::optional<int> count = ParseNumber(TakeUpTo('|', counts));
    // Ids that the server list did not name are dropped, and a part that is no number leaves the
    // earlier count in place.
    if (id && count && ServerConnectionAmount.contains(*id)) ServerConnectionAmount[*id] = *count;
  }
}

}  // namespace zv
