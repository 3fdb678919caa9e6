/*
 * Reads the top-level keys of a TOML file into the settings, one at a time. Apply stores a value
 * and returns what was expected if it does not fit; ReadSettingsFile turns that into an error with
 * its place. The first problem ends the reading, and values stored before it stay.
 */
#include "app/settings_file.h"

#include <map>

#include <fmt/core.h>
#include <toml++/toml.h>

namespace zv {
namespace {

// Gives what the value should have been, or nothing when it was fine.
std::string_view Apply(std::string_view key, const toml::node& value, Settings& settings) {
  const std::map<std::string_view, std::string*> texts = {
      {"host", &settings.host},
      {"zone", &settings.zone},
      {"debug_web_base", &settings.debug_web_base},
      {"release_web_base", &settings.release_web_base},
      {"resources_url", &settings.ResourcesURL},
      {"social_page_url", &settings.social_page_url},
      {"rewarded_advert_id", &settings.rewarded_advert_id},
      {"banner_advert_id", &settings.banner_advert_id}};
  // Empty for a value that is no text, so `host = 5` is refused just as `host = ""` is.
  const std::string text = value.value_or<std::string>("");

  if (const auto field = texts.find(key); field != texts.end()) {
    *field->second = text;
    // Tested before the empty text, so that an empty base gets the more exact message.
    if (key.ends_with("_web_base") && !IsWebBase(text)) return "an http(s) address ending in /";
    return text.empty() ? "a text" : "";
  }
  if (key == "port") {
    // A text such as "80" reads as 0, which the range refuses, so a wrong type and a wrong number
    // share one message.
    settings.port = value.value_or(0);
    return settings.port < 1 || settings.port > 65535 ? "a number from 1 to 65535" : "";
  }
  if (key == "build") {
    settings.buildSymbol = text == "release" ? BuildSymbol::Release : BuildSymbol::Debug;
    return text == "release" || text == "debug" ? "" : "\"debug\" or \"release\"";
  }
  if (key == "developer_overlays") {
    settings.developer_overlays = value.value_or(false);
    // Asks for the type, since the fallback false looks like a real false.
    return value.is_boolean() ? "" : "true or false";
  }
  // An unknown key is an error, so a misspelt one does not go unnoticed.
  return "a known setting";
}

}  // namespace

void ReadSettingsFile(const std::filesystem::path& file, Settings& settings) {
  // Gives a line such as "settings.toml:3: port: expected a number from 1 to 65535".
  const auto fault = [&file](const toml::source_region& place, std::string_view problem) {
    return std::runtime_error(fmt::format("{}:{}: {}", file.string(), place.begin.line, problem));
  };
  try {
    for (const auto& [key, value] : toml::parse_file(file.string())) {
      const std::string_view expected = Apply(key.str(), value, settings);
      if (!expected.empty())
        throw fault(key.source(), fmt::format("{}: expected {}", key.str(), expected));
    }
  } catch (const toml::parse_error& error) {
    // Only syntax errors come here; the runtime_error thrown in the loop passes this handler by.
    throw fault(error.source(), error.description());
  }
}

bool IsWebBase(std::string_view address) {
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         address.ends_with('/');
}

}  // namespace zv
