/*
 * Builds the options of a run in layers: the defaults, then the settings file, then the command
 * line, each overriding the one before. ReadCommandLine parses into local variables first, since
 * the data folder given there decides where the settings file is looked for.
 */
#include "app/launch_options.h"

#include <cstdio>
#include <cstdlib>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/settings_file.h"

namespace zv {
namespace {

constexpr int kSmallestSide = 90;
constexpr int kLargestSide = 8192;

std::filesystem::path DataHome() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share";
}

void ReadSize(const std::string& text, LaunchOptions& options) {
  char rest = 0;
  // The trailing %c catches leftovers: "540x960" reads two items and passes, "540x960p" reads
  // three and is refused. At most four digits are taken, so "540x12000" leaves a 0 over and fails
  // too.
  const bool read =
      std::sscanf(text.c_str(), "%4dx%4d%c", &options.width, &options.height, &rest) == 2;
  const auto [smaller, larger] = std::minmax(options.width, options.height);
  if (!read || smaller < kSmallestSide || larger > kLargestSide) {
    throw std::runtime_error("--size: expected a size such as 540x960, not " + text);
  }
}

}  // namespace

LaunchOptions LaunchOptions::Defaults() {
  // Resolves the program's real path, so the content is found from any working directory.
  return {.content_dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content",
          .data_dir = DataHome() / "zovevuva"};
}

bool ReadCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                     const std::vector<ExtraOption>& extras) {
  // An empty text, or port 0, means that the option was not given; the range check keeps 0 from
  // being typed.
  std::string data_dir = options.data_dir, settings_file, web, host, credentials, size;
  int port = 0;
  CLI::App app("ZoveVuva, a game of raising creatures");
  app.add_option("--data-dir", data_dir, "Where the save and downloaded tables are kept");
  app.add_option("--settings", settings_file,
                 "A TOML file; settings.toml in the data folder if unset");
  app.add_option("--web", web, "The web server's base address, ending in /");
  app.add_option("--host", host, "The game server's host");
  app.add_option("--port", port, "The game server's port")->check(CLI::Range(1, 65535));
  app.add_option("--credentials", credentials, "Where the password is kept")
      ->check(CLI::IsMember({"keyring", "file"}));
  app.add_option("--size", size, "The window's size, WxH");
  // These write straight into the caller's strings during the parse.
  for (const ExtraOption& extra : extras) app.add_option(extra.flag, *extra.value, extra.help);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return false;
  }

  options.data_dir = std::filesystem::absolute(data_dir);
  const std::filesystem::path usual_file = options.data_dir / "settings.toml";
  // Only the usual file may be absent. A path from --settings is passed on without this test, so a
  // wrong one is reported.
  if (settings_file.empty() && std::filesystem::exists(usual_file)) settings_file = usual_file;
  if (!settings_file.empty()) ReadSettingsFile(settings_file, options.settings);

  if (!web.empty()) {
    if (!IsWebBase(web)) throw std::runtime_error("--web: expected an http(s) address ending in /");
    // Sets both, so that neither base keeps an address from the file.
    options.settings.debug_web_base = options.settings.release_web_base = web;
  }
  if (!host.empty()) options.settings.host = host;
  if (port != 0) options.settings.port = port;
  if (!size.empty()) ReadSize(size, options);
  if (!credentials.empty()) {
    options.credentials = credentials == "file" ? CredentialKind::File : CredentialKind::Keyring;
  }
  return true;
}

}  // namespace zv
