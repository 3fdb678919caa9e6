#include "frame/save_load_data.h"

#include "frame/save_text.h"
#include "platform/base/log.h"
#include "platform/base/utf8.h"
#include "platform/engine.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace zv::SaveLoadData {
namespace {

constexpr std::string_view kKey = "PlayerSaveJ";

// What was found at the start that the next save must not lose.
struct Found {
  std::optional<std::string> unreadable_text;
  std::string plain_password;  // Of an older save.
};

// The text may hold the only trace of an account.
bool KeepUnreadableTextAside() {
  std::optional<std::string>& text = Engine::Local<Found>().unreadable_text;
  if (!text) return true;
  const auto path = UnusedPath(std::filesystem::path(Engine::DataPath()) / "save.unreadable");
  if (!WriteFileAtomically(path, *text, /*owner_only=*/true)) return false;
  Log::Warning("The unreadable save is kept as {}", path.string());
  text.reset();
  return true;
}

}  // namespace

PlayerSaveData LoadDataJ() {
  PlayerSaveData data;
  if (!Engine::GetPreferences().HasKey(kKey)) return data;

  Found& found = Engine::Local<Found>();
  const std::string text = Engine::GetPreferences().GetString(kKey);
  if (!SaveText::Read(text, data)) {
    Log::Error("The save cannot be read in full");
    found.unreadable_text = text;
  }

  found.plain_password = data.Pwd;
  if (data.Pwd.empty() && data.Uid != 0) {
    data.Pwd = Engine::GetCredentials().Load(data.Uid).value_or("");
  }
  return data;
}

std::string SaveDataJ(const PlayerSaveData& data) {
  // The password goes first, under its own account, so whichever save a kill leaves finds its own.
  const bool is_protected = data.Pwd.empty() || Engine::GetCredentials().Store(data.Uid, data.Pwd);
  std::string& plain_password = Engine::Local<Found>().plain_password;
  if (is_protected) plain_password.clear();
  // An older save keeps its password until the store takes it; no other is written in the clear.
  const bool stays_plain = !is_protected && data.Pwd == plain_password;

  PlayerSaveData stored = data;
  if (!stays_plain) stored.Pwd.clear();
  std::string text = SaveText::Write(stored);

  if ((is_protected || stays_plain) && KeepUnreadableTextAside()) {
    Engine::GetPreferences().SetString(kKey, text);
    if (Engine::GetPreferences().Flush()) {
      Log::Info("---  Saving Succed_J... ---       StringLen = {}", Utf8::Utf16Length(text));
      return text;
    }
  }
  Log::Error("The save could not be written");
  return text;
}

}  // namespace zv::SaveLoadData
