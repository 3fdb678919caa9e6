// The requests of CorutineInstance to the web server.

#include <algorithm>
#include <array>

#include "data/asset_manager.h"
#include "frame/corutine_instance.h"
#include "frame/game_main.h"
#include "platform/base/ascii.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/http/http_client.h"
#include "platform/render/assets.h"
#include "platform/scene/task.h"
#include "platform/widgets/texture.h"
#include "screens/home/login/ui_server_maintain.h"

namespace zv {
namespace {

using OnRequestCallback = CorutineInstance::OnRequestCallback;

// Both paths are appended directly to WebServer().
constexpr char kInformationPath[] = "WebRequestHandler.php";
constexpr char kGatePath[] = "ServerGate.php";
constexpr char kGateOpen[] = "0";
constexpr std::array kLanguageFolders = {"Tw", "Jp", "En", "Cn"};
constexpr int kUrlParamCount = 10'000'000;

// Says what Post does when the request itself fails: Tell runs the callback with kNoAnswer, Drop
// leaves it unrun.
enum class OnFailure { Tell, Drop };

// An answer with an error status is passed on like any other.
Task Post(std::string url, HttpForm form, OnRequestCallback callback, OnFailure on_failure) {
  // The parameters are taken by value because the task goes on in later frames, when the caller's
  // own strings may be gone.
  const HttpHandle response = Engine::GetHttp().Post(url, form);
  co_await Until([&] { return response->done; });
  if (response->error.empty()) {
    callback.Run(response->body);
    co_return;
  }
  Log::Info("{} >> {}", url, response->error);
  if (on_failure == OnFailure::Tell) callback.Run(CorutineInstance::kNoAnswer);
}

std::string LoggedUrl(std::string_view path) {
  std::string url = CorutineInstance::WebServer() + std::string(path);
  Log::Write(LogType::Log, url);
  return url;
}

// Only a body of exactly "0" counts as open. Any other text is handed to the maintenance screen as
// its message.
void OnGateAnswer(const std::string& text) {
  if (text != kGateOpen) UI_ServerMaintain::Inst().Show(text);
}

// Tables and announcements supply the path, and a web server decodes it before it resolves dots.
bool StaysBelowBase(std::string_view path) {
  // Lowered first, so that one spelling of each escape is enough: "Pic/%2E%2E/a.png" is refused
  // because of "%2e". The test is for the bare parts, so a name like "a..b.png" is refused as
  // well, while "Pic/a.png" passes.
  const std::string lower = AsciiLower(path);
  const auto holds = [&](const char* part) { return lower.find(part) != lower.npos; };
  return !path.starts_with('/') &&
         std::ranges::none_of(std::array{"..", "\\", "%2e", "%2f", "%5c"}, holds);
}

void ShowPicture(Texture& texture, std::shared_ptr<Picture> picture, std::string_view path) {
  texture.SetPicture(std::move(picture), path);
  texture.SetActive(true);
}

// Holds a Handle and its own copy of the path, since the widget may be destroyed while the
// download runs.
Task DownloadPicture(std::string path, Handle<Texture> texture) {
  const std::string url = CorutineInstance::WebServer() + path;
  Log::Info("GachaTexture from server : {}", url);
  const HttpHandle response = Engine::GetHttp().Get(url);
  co_await Until([&] { return response->done; });
  // An error status can still arrive with an empty error. Its body then has to fail as a picture,
  // which is why the log line below gives the status too.
  const auto picture =
      response->error.empty() ? Engine::GetAssets().DecodeTexture(response->body) : nullptr;
  if (!picture) {
    Log::Info("{} >> no picture (status {}) {}", url, response->status, response->error);
    co_return;
  }
  if (texture) ShowPicture(*texture, picture, path);
  // Done even if the widget has gone, so the next request for this path needs no download. When
  // two downloads of one path overlap, try_emplace keeps the first picture. A failure is not
  // stored, so a later request tries again.
  AssetManager::Inst().textureAsset.try_emplace(path, picture);
}

}  // namespace

const std::string& CorutineInstance::WebServer() {
  return Settings::Get().WebBase();
}

// The callback also runs on failure, with kNoAnswer, so it must check for that before it reads the
// text.
void CorutineInstance::SendGetServerInfo(OnRequestCallback callback) {
  Inst().StartTask(
      Post(LoggedUrl(kInformationPath), {{"cmd", "gup"}}, std::move(callback), OnFailure::Tell));
}

void CorutineInstance::SendGetUpdateDataSize(const std::string& list, OnRequestCallback callback) {
  Inst().StartTask(GetUpdateDataSize(list, std::move(callback)));
}

// An ordinary function that returns Post's task, not a coroutine. It reads `list` into the form
// before it returns, so the reference need not last any longer.
Task CorutineInstance::GetUpdateDataSize(const std::string& list, OnRequestCallback callback) {
  const HttpForm form = {
      {"cmd", "gfs"}, {"ver", std::to_string(Settings::Get().BuildVersion)}, {"filelist", list}};
  return Post(WebServer() + kInformationPath, form, std::move(callback), OnFailure::Tell);
}

void CorutineInstance::SendCheckServerGate() {
  // With Drop, a web server that cannot be reached does not bring up the maintenance screen.
  Inst().StartTask(Post(WebServer() + kGatePath, {}, OnGateAnswer, OnFailure::Drop));
}

std::string CorutineInstance::AnnounceFolder() {
  const std::size_t slot = GameMain::saveData().LanguageSet;
  // A negative setting turns into a huge unsigned slot, so one comparison covers both ends: 2
  // gives "Announce/En/", while -1 and 7 both fall back to "Announce/Tw/".
  return fmt::format("Announce/{}/", kLanguageFolders[slot < kLanguageFolders.size() ? slot : 0]);
}

void CorutineInstance::SendGetAnnounceInfo(OnRequestCallback callback) {
  Inst().StartTask(Post(LoggedUrl(AnnounceFolder() + "Announce.json"), {}, std::move(callback),
                        OnFailure::Drop));
}

void CorutineInstance::SendGetTexture(const std::string& pathName, Texture& texture) {
  Log::Info("SendGachaTexture >> {}", pathName);
  const auto& cache = AssetManager::Inst().textureAsset;
  // A cached picture is shown within this call, a downloaded one in a later frame. For a refused
  // path the texture stays as it was.
  if (const auto cached = cache.find(pathName); cached != cache.end()) {
    ShowPicture(texture, cached->second, pathName);
  } else if (StaysBelowBase(pathName)) {
    Inst().StartTask(DownloadPicture(pathName, &texture));
  } else {
    Log::Warning("The picture {} is outside the web server's base", pathName);
  }
}

// A changing query makes an address look new to HTTP caches, so that a stored copy is not used in
// place of the current file.
std::string CorutineInstance::RandomUrlParam() {
  return fmt::format("?p={}", Engine::GetRandom().Range(0, kUrlParamCount));
}

}  // namespace zv
