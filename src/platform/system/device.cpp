/*
 * Works out the language and model of this machine. Detect passes the first locale set in the
 * environment to LanguageFromLocale, which splits it into lower-case subtags and matches those.
 * The model comes from files that the kernel provides, and the defaults of Device stand where
 * nothing is found.
 */
#include "platform/system/device.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/base/ascii.h"
#include "platform/storage/files.h"

namespace zv {
namespace {

std::vector<std::string> Subtags(std::string_view tag) {
  // Starting with one empty subtag keeps front() valid for an empty tag. "zh_TW.UTF-8" is cut at
  // the dot and gives "zh" and "tw".
  std::vector<std::string> subtags(1);
  // LANGUAGE is a list, of which the first entry counts.
  for (const char letter : AsciiLower(tag.substr(0, tag.find_first_of(".@:")))) {
    if (letter == '_' || letter == '-') {
      subtags.emplace_back();
    } else {
      subtags.back() += letter;
    }
  }
  return subtags;
}

std::string_view LocaleOfEnvironment() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the next one is tried.
    if (value && *value) return value;
  }
  return {};
}

std::string ModelOfMachine() {
  for (const char* path : {"/sys/class/dmi/id/product_name", "/proc/device-tree/model"}) {
    const std::string text = ReadFile(path).value_or("");
    // Device-tree strings end in a NUL byte and the other file in a newline, so the text is cut at
    // whichever comes first.
    std::string line(text.begin(),
                     std::ranges::find_if(text, [](char c) { return c == '\n' || c == '\0'; }));
    if (!line.empty()) return line;
  }
  return {};
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view tag) {
  const std::vector<std::string> subtags = Subtags(tag);
  if (subtags.front() == "ja") return SystemLanguage::Japanese;
  if (subtags.front() != "zh") return SystemLanguage::Other;
  // The first subtag that decides wins, so the script outranks a region after it: "zh-Hans-HK" is
  // simplified despite "hk". A bare "zh" matches none and stays Chinese.
  for (const std::string& subtag : subtags) {
    if (subtag == "hans" || subtag == "cn" || subtag == "sg") {
      return SystemLanguage::ChineseSimplified;
    }
    if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo") {
      return SystemLanguage::ChineseTraditional;
    }
  }
  return SystemLanguage::Chinese;
}

Device Device::Detect() {
  Device device{.language = LanguageFromLocale(LocaleOfEnvironment())};
  if (std::string model = ModelOfMachine(); !model.empty()) device.model = std::move(model);
  return device;
}

}  // namespace zv
