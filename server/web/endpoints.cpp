/*
 * Picks an answer by the request's path: first the exact .php names, then the announcement
 * folders, and a picture for whatever is left. It keeps no state and takes no lock, so the caller
 * must see that the site does not change during a call.
 */
#include "server/web/endpoints.h"

#include <sstream>

#include "server/storage/content_files.h"

namespace zv::server {
namespace {

WebAnswer BadRequest() {
  return {"Bad request", 400};
}

WebAnswer Json(std::string text) {
  return {.body = std::move(text), .type = "application/json"};
}

// A missing field and an empty one look the same to the callers.
std::string Field(const WebRequest& request, const std::string& name) {
  const auto found = request.form.find(name);
  return found == request.form.end() ? "" : found->second;
}

WebAnswer DownloadSize(const Site& site, const std::string& file_list) {
  std::size_t size = 0;
  std::istringstream names(file_list);
  // Names are joined by "|": for two tables of 300 and 200 bytes the answer is "500". One unknown
  // name fails the whole request, and an empty list gives "0".
  for (std::string name; std::getline(names, name, '|');) {
    if (!site.tables.contains(name)) return NotFound();
    // The packed size is counted, as that is what Table sends.
    size += site.tables.at(name).packed.size();
  }
  return {std::to_string(size)};
}

WebAnswer Information(const WebRequest& request, const Site& site) {
  const std::string cmd = Field(request, "cmd");
  if (cmd == "gup") return Json(ServerInfoJson(site));
  if (cmd == "gfs") return DownloadSize(site, Field(request, "filelist"));
  return BadRequest();
}

WebAnswer Table(const Site& site, const std::string& name) {
  if (!site.tables.contains(name)) return NotFound();
  return {.body = site.tables.at(name).packed, .type = "application/octet-stream"};
}

WebAnswer Picture(const std::string& content_dir, const std::string& path) {
  // Only names ending in .png get as far as the disk, so other content files are not served.
  // ReadContentFile vets the rest of the path.
  auto bytes = path.ends_with(".png") ? ReadContentFile(content_dir, "web/" + path) : std::nullopt;
  if (!bytes) return NotFound();
  return {.body = std::move(*bytes), .type = "image/png"};
}

}  // namespace

WebAnswer AnswerWebRequest(const WebRequest& request, const Site& site,
                           const std::string& content_dir) {
  const std::string& path = request.path;
  if (path == "WebRequestHandler.php") return Information(request, site);
  if (path == "HotfixRequestHandler.php") return Table(site, Field(request, "f_name"));
  if (path == "ServerGate.php") return {site.gate};

  for (int language = 0; language < kLanguageCount; ++language) {
    const std::string folder = std::string("Announce/") + kLanguageFolders[language] + '/';
    if (!path.starts_with(folder)) continue;
    // "Announce/En/a.png" leaves "a.png" and is read as "Announce/a.png", while
    // "Announce/En/Announce.json" is built from the site and needs no file.
    const std::string file = path.substr(folder.size());
    if (file == "Announce.json") return Json(AnnouncementJson(site.announcements[language]));
    // The pictures hold no words, so all languages share them.
    return Picture(content_dir, "Announce/" + file);
  }
  return Picture(content_dir, path);
}

}  // namespace zv::server
