/*
 * Runs the storage layer against real files in temporary folders and reads the results back from
 * disk. Durability is tested by opening a second object on the folder that the first one wrote,
 * and leftover files show up when the folder is listed with `Resources`. Failures are provoked
 * through the system: a file size limit, a regular file where a folder is needed, and a session
 * bus address that leads to a local peer.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/storage/credential_store.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "support/loopback_peer.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

// Compares for equality, so a missing bit fails as well as an additional one: 0600 passes, 0640
// and 0400 do not.
bool IsOwnerOnly(const fs::path& path) {
  return fs::status(path).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileAndNoLitter) {
  const TempDir dir;
  ASSERT_TRUE(WriteFileAtomically(dir / "new/save", "old\0"s));

  rlimit before;
  getrlimit(RLIMIT_FSIZE, &before);
  testing::internal::CaptureStderr();  // Into a file, so that the log finds the disk full too.
  // The new text has 21 bytes, so writing it hits the limit after eight. The hard limit stays as
  // it was, because an unprivileged process could not raise it again.
  const rlimit full_disk{8, before.rlim_max};
  // By default this signal ends the process; ignored, it lets the write return an error, so this
  // has to come before the limit.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full_disk);
  const bool written = WriteFileAtomically(dir / "new/save", "more than eight bytes");
  // The limit goes first, so that no write can meet it with the old handler back in place.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);
  testing::internal::GetCapturedStderr();

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(dir / "new/save"), "old\0"s);
  EXPECT_THAT(Resources(dir.Path()).List(""), ElementsAre("new/save"));
}

TEST(Resources, ListsAndReadsButNeverLeavesItsRoot) {
  const TempDir dir;
  for (const char* name : {"secret", "root/art/z", "root/art/deep/a", "root/other"}) {
    WriteFileAtomically(dir / name, name);
  }
  const Resources resources(dir / "root/");
  EXPECT_THAT(resources.List("art"), ElementsAre("art/deep/a", "art/z"));
  EXPECT_EQ(resources.Read("art/z"), "root/art/z");
  EXPECT_THAT(resources.List(".."), ElementsAre());
  EXPECT_THAT(resources.List("missing"), ElementsAre());
  // Here `other\0.png` would shrink to the existing `root/other` if passed on as a C string, an
  // absolute path would replace the root when joined to it, and `art` and the empty path name
  // folders.
  for (const std::string& path : {"../secret"s, "art/../../secret"s, (dir / "secret").string(),
                                  "other\0.png"s, "art"s, ""s}) {
    EXPECT_FALSE(resources.Exists(path)) << path;
    EXPECT_FALSE(resources.Read(path)) << path;
  }
}

TEST(Preferences, FlushedValuesSurviveARestart) {
  const TempDir dir;
  Preferences first(dir / "data");
  first.SetString("save", "{\"name\":\"毛球\"}\n");
  first.SetInt("count", -3);
  ASSERT_TRUE(first.Flush());
  first.SetInt("late", 1);

  const Preferences second(dir / "data");
  EXPECT_EQ(second.GetString("save"), "{\"name\":\"毛球\"}\n");
  EXPECT_EQ(second.GetInt("count"), -3);
  // The key exists but holds text, so the default is returned.
  EXPECT_EQ(second.GetInt("save", 9), 9);
  EXPECT_FALSE(second.HasKey("late"));
}

TEST(Preferences, EveryUnreadableFileIsKeptAsideOnce) {
  const TempDir dir;
  // The first text is cut-off JSON, the second is valid JSON with a list as the value. The order
  // matters: the second copy gets `.2` because the first is still there.
  const std::pair<const char*, const char*> cases[] = {
      {"{\"save\": \"cut sh", "preferences.json.unreadable"},
      {"{\"save\": [1]}", "preferences.json.unreadable.2"},
  };
  for (const auto& [text, aside] : cases) {
    WriteFileAtomically(dir / "preferences.json", text);
    Preferences preferences(dir.Path());
    EXPECT_FALSE(preferences.HasKey("save"));
    // The second flush must not put aside the file that the first has just written.
    EXPECT_TRUE(preferences.Flush() && preferences.Flush());
    EXPECT_EQ(ReadFile(dir / aside), text);
    EXPECT_TRUE(IsOwnerOnly(dir / aside));
  }
  EXPECT_EQ(Resources(dir.Path()).List("").size(), 3u);
}

TEST(CredentialStore, FilesHoldOnePasswordAnAccountForTheOwnerOnly) {
  const TempDir dir;
  const auto store = MakeFileCredentialStore(dir.Path());
  EXPECT_TRUE(store->Store(1, "old") && store->Store(1, "new") && store->Store(2, "other"));
  EXPECT_EQ(MakeFileCredentialStore(dir.Path())->Load(1), "new");
  EXPECT_EQ(store->Load(3), std::nullopt);
  EXPECT_TRUE(IsOwnerOnly(dir / "credentials/1"));
  // This path is a regular file, so no folder can be made under it.
  EXPECT_FALSE(MakeFileCredentialStore(dir / "credentials/1")->Store(1, "no folder to hold it"));
}

TEST(CredentialStore, AKeyringThatNeverAnswersGivesWayToTheFile) {
  const TempDir dir;
  const LoopbackPeer silent_bus;
  const ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS",
                      "tcp:host=127.0.0.1,port=" + std::to_string(silent_bus.Port()));
  const auto store = MakeKeyringCredentialStore(dir.Path());
  EXPECT_EQ(store->Load(1), std::nullopt);
  EXPECT_TRUE(store->Store(1, "secret"));
  EXPECT_EQ(MakeKeyringCredentialStore(dir.Path())->Load(1), "secret");
  EXPECT_TRUE(IsOwnerOnly(dir / "credentials/1"));
}

}  // namespace
}  // namespace zv
