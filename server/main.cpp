/*
 * Starts the server from the command line and keeps it running. Main lets the arguments override
 * the defaults in Options, then Serve prepares the data folder, builds the server and enters the
 * socket loop. Exceptions from either travel up to main, which prints the message and returns a
 * failure code.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "server/server.h"
#include "server/web/welcome.h"

namespace zv::server {
namespace {

namespace fs = std::filesystem;

// A newcomer gets to see one table update. The client never reads this table, so the copy that it
// caches cannot hide later changes to the content.
constexpr char kFirstUpdate[] = "stage";

fs::path DefaultDataDir() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset, as the XDG convention has it.
  if (data_home && *data_home) return fs::path(data_home) / "zovevuva-server";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/zovevuva-server";
}

struct Options {
  int port = 9933;
  int web_port = 9934;
  std::string data_dir = DefaultDataDir();
  // The content is looked for beside the executable, whatever the current directory is.
  std::string content_dir = fs::read_symlink("/proc/self/exe").parent_path() / "content";
  std::uint64_t seed = std::random_device()();
};

std::int64_t Now() {
  using namespace std::chrono;
  // Ticks are stored in the database and compared after a restart, so they need the system clock;
  // a steady clock has no fixed starting point.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Serve(const Options& options) {
  // True only if the folder was created just now, so the permissions of an existing one are left
  // alone.
  if (fs::create_directories(options.data_dir)) {
    fs::permissions(options.data_dir, fs::perms::owner_all);
  }
  const GameOptions game = {.content_dir = options.content_dir,
                            .database = fs::path(options.data_dir) / "server.sqlite3",
                            .seed = options.seed,
                            .clock = Now};
  const Site site = {
      .tables = {{kFirstUpdate, {1, ReadPackedTable(options.content_dir, kFirstUpdate)}}},
      .announcements = WelcomeAnnouncements()};
  Server server(options.port, options.web_port, game, site);

  // The port is asked of the socket, since with port 0 the real number is known only after it is
  // opened.
  fmt::print("Listening on 127.0.0.1:{} and {}\n", server.sockets.port(), server.web.base());
  // Output to a pipe is buffered, and Run would keep the line waiting there.
  std::fflush(stdout);
  server.sockets.Run();
}

int Main(int argc, char** argv) {
  constexpr int kLastPort = 65535;
  Options options;
  CLI::App app("The stand-in game and web server of ZoveVuva, for this computer only.");
  app.add_option("--port", options.port, "Game port; 0 takes a free one")
      ->check(CLI::Range(0, kLastPort))
      ->capture_default_str();
  app.add_option("--web-port", options.web_port, "Web port; 0 takes a free one")
      ->check(CLI::Range(0, kLastPort))
      ->capture_default_str();
  app.add_option("--data-dir", options.data_dir, "Folder of the database")->capture_default_str();
  app.add_option("--content", options.content_dir, "Packed content")->capture_default_str();
  app.add_option("--seed", options.seed, "Makes the draws repeatable");
  // This macro returns from Main on a bad argument or a call for help, so nothing is served then.
  CLI11_PARSE(app, argc, argv);
  Serve(options);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zv::server

int main(int argc, char** argv) {
  try {
    return zv::server::Main(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zovevuva-server: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
