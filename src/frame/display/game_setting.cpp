/*
 * Keeps a language index in memory and reads the preferences only while that index is negative.
 */
#include "frame/display/game_setting.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/storage/preferences.h"

namespace zv {
namespace {

constexpr std::string_view kLanguageKey = "lang";

}  // namespace

int GameSetting::GetLanguageSetting() {
  int& language = Engine::Local<GameSetting>().Language;
  if (language < 0) language = Engine::GetPreferences().GetInt(kLanguageKey);
  // A negative stored value counts as 0 here, but the next call reads it again.
  return std::max(language, 0);
}

void GameSetting::SetLanguageSetting(int index) {
  Engine::Local<GameSetting>().Language = index;
  Engine::GetPreferences().SetInt(kLanguageKey, index);
  Engine::GetPreferences().Flush();
}

}  // namespace zv
