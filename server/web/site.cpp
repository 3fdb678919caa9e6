/*
 * Builds the two JSON texts that tell clients about the server and its announcements, reading all
 * variable values from the site's settings and changing nothing.
 */
#include "server/web/site.h"

#include <nlohmann/json.hpp>

#include "server/net/lobby.h"

namespace zv::server {

using nlohmann::json;

std::string ServerInfoJson(const Site& site) {
  // Made an array explicitly, so that a site without tables sends [] and not null.
  json tables = json::array();
  for (const auto& [name, table] : site.tables) {
    tables.push_back({{"FileName", name}, {"VersionNum", table.version}});
  }
  // The port is whatever game_port holds, so it has to be set before clients ask.
  const json game_server = {
      {"id", 1}, {"host", "127.0.0.1"}, {"zone", kZone}, {"port", site.game_port}};
  const json info = {
      {"Android_Build_Version", site.newest_build},
      {"Android_Flag", site.update_skippable},
      {"Android_Url", site.update_urls},
      {"UseServerData", site.offer_tables},
      {"Datas", tables},
      {"UseServerHost", site.redirect},
      {"SerList", json::array({game_server})},
  };
  return info.dump();
}

std::string AnnouncementJson(const Announcement& announcement) {
  json buttons = json::array();
  // The names bind by position, so reordering the members of Button would silently swap these
  // values.
  for (const auto& [title, sprite, function] : announcement.buttons) {
    buttons.push_back({{"Title", title}, {"Pic", sprite}, {"Fun", function}});
  }
  const json info = {
      {"Active", announcement.active},
      {"Title", announcement.title},
      {"Content", announcement.content},
      {"Pic", announcement.picture},
      {"buttons", buttons},
  };
  return info.dump();
}

}  // namespace zv::server
