#pragma once

namespace zv {

// A language index among the preferences. The game's own language is the save's LanguageSet.
class GameSetting {
 public:
  static int GetLanguageSetting();
  static void SetLanguageSetting(int index);

 private:
  int Language = -1;  // Until it has been read.
};

}  // namespace zv
