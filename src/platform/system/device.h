#pragma once

#include <string>
#include <string_view>

namespace zv {

enum class SystemLanguage {
  Other = 0,
  Chinese = 6,
  Japanese = 22,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
};

// Reads POSIX locales ("zh_TW.UTF-8") and language tags ("zh-Hant-HK") alike.
SystemLanguage LanguageFromLocale(std::string_view tag);

struct Device {
  // This machine, with the language of the environment.
  static Device Detect();

  SystemLanguage language = SystemLanguage::Other;
  std::string type = "Desktop";
  std::string model = "PC";
};

}  // namespace zv
