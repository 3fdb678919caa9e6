/*
 * Tests the driving commands and the reading of launch options. The first part sends text commands
 * to a running client and checks the JSON that comes back. The second writes a settings file into
 * a fresh folder and parses it together with command line arguments.
 */
#include <fstream>

#include "support/client_test.h"
#include "tools/drive/commands.h"

namespace zv {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

using Drive = ClientTest;

TEST_F(Drive, AScriptSeesTheSceneInWindowPixelsAndQuits) {
  Launch();
  const auto run = [&](const std::string& line) { return RunCommand(Client(), line); };
  // Going back here opens the window that asks whether to quit.
  EXPECT_EQ(run("key back"), R"({"ok":true})");
  run("wait 0.5");
  EXPECT_THAT(run("tree"),
              HasSubstr(R"(ConfirmWindow/Back/Grid/Yes","x":375.0,"y":577.0,"w":190.0,)"
                        R"("h":66.0,"sprite":"button_green","handlers":["onfirmWindowYes"])"));
  // The point is the x and y that the tree gave for the Yes button, so the tree's numbers can be
  // used for taps as they are.
  run("tap 375 577");
  EXPECT_THAT(run("tree"), HasSubstr(R"("link":"_loadingflower")"));
  run("wait 1.1");
  EXPECT_THAT(run("events"), HasSubstr(R"("quit":true)"));

  // Wrong words, counts, ranges and targets must each come back as an error reply, not as an
  // exception.
  for (const char* bad : {"", "jump", "tap 1", "tap 1 2 3", "wait -1", "key f1", "focus 2",
                          "shot /no/such/folder/a.png", "click Nothing"}) {
    EXPECT_THAT(run(bad), StartsWith(R"({"ok":false,"error":")")) << bad;
  }
}

class CommandLine : public testing::Test {
 protected:
  LaunchOptions Read(const std::string& settings, std::vector<const char*> arguments = {}) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // read back.
    std::ofstream(dir_ / "settings.toml") << settings;
    // The program's name must come first, as in any argv; the test's own arguments follow the
    // folder.
    arguments.insert(arguments.begin(), {"zovevuva", "--data-dir", dir_.Path().c_str()});
    LaunchOptions options;
    ReadCommandLine(static_cast<int>(arguments.size()), arguments.data(), options);
    return options;
  }

  TempDir dir_;
};

TEST_F(CommandLine, OptionsOverrideTheSettingsFile) {
  const LaunchOptions options = Read(
      "host = 'a.example'\nport = 7\nbuild = 'release'\nsocial_page_url = 'https://c.example'\n",
      {"--port", "8", "--web", "https://b.example/", "--size", "300x400"});
  EXPECT_EQ(options.settings.host, "a.example");
  // The file says 7 and the flag 8, so the flag wins, while the host, given only in the file,
  // stays.
  EXPECT_EQ(options.settings.port, 8);
  EXPECT_EQ(options.settings.WebBase(), "https://b.example/");
  EXPECT_EQ(options.settings.social_page_url, "https://c.example");
  EXPECT_EQ(options.height, 400);
}

TEST_F(CommandLine, BadInputNamesItsPlace) {
  for (const char* line : {"port = 0", "port = 'x'", "hots = 'a'", "host = ", "host = 3",
                           "debug_web_base = 'file:///'"}) {
    EXPECT_THAT([&] { Read(std::string("zone = 'z'\n") + line); },
                ThrowsMessage<std::runtime_error>(HasSubstr("settings.toml:2: ")))
        << line;
  }
  for (const char* flag : {"--port", "--web", "--size", "--credentials", "--unknown"}) {
    EXPECT_THAT(
        [&] {
          Read("", {flag, "bad"});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr(flag)));
  }
}

}  // namespace
}  // namespace zv
