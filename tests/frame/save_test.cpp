/*
 * Tests that the player's save survives restarts, damaged text, a failing credential store and a
 * kill at an arbitrary moment. The save is one JSON text in the preferences, while the password
 * goes to a separate store, so the two can get out of step. Restart builds a new engine on the
 * same folder and loads from it; RestartWith plants a text first. The recurring rule is that an
 * account must never come back with a missing or foreign password.
 */
#include <chrono>
#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frame/save_load_data.h"
#include "platform/base/random.h"
#include "platform/engine_setup.h"
#include "platform/render/memory_renderer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/temp_dir.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SaveTest : public testing::Test {
 protected:
  PlayerSaveData Restart() {
    // The old engine goes before the new setup is made, because both work on the same folder. With
    // emplace alone, the new credential store would be created while the old engine still lived.
    engine_.reset();
    engine_.emplace(EngineSetup{.renderer = renderer_,
                                .content_dir = data_ / "no content",
                                .data_dir = data_.Path(),
                                .credentials = MakeFileCredentialStore(data_.Path())});
    return SaveLoadData::LoadDataJ();
  }

  PlayerSaveData RestartWith(std::string_view text) {
    Preferences preferences(data_.Path());
    preferences.SetString("PlayerSaveJ", text);
    preferences.Flush();
    return Restart();
  }

  // Reads through fresh Preferences, so it gives the text in the folder and not what the engine
  // holds in memory.
  std::string Stored() const { return Preferences(data_.Path()).GetString("PlayerSaveJ"); }

  // A file in the place of its folder.
  void BreakCredentialStore() { WriteFileAtomically(data_ / "credentials", ""); }

  TempDir data_;
  MemoryRenderer renderer_{8, 8};
  // Declared last and so destroyed first, while the renderer and the folder it uses still exist.
  std::optional<Engine> engine_;
};

TEST_F(SaveTest, ComesBackWholeWithThePasswordStoredApart) {
  PlayerSaveData save = Restart();
  save.Uid = 12;
  save.Pwd = "secret";
  save.BGM_Volume = 0.3f;
  // Too large for a double to hold exactly: the final 1 would be lost if the number passed through
  // floating point.
  save.dayticks = 639'000'000'000'000'001;
  save._datas = {{"\"npc\"", 3, true}};
  const std::string text = SaveLoadData::SaveDataJ(save);
  EXPECT_EQ(Stored(), text);
  EXPECT_THAT(text, testing::StartsWith(R"({"Uid":12,"Pwd":"","Tag":"","LanguageSet":0,)"));

  const PlayerSaveData loaded = Restart();
  EXPECT_EQ(loaded.Pwd, "secret");
  EXPECT_EQ(loaded.BGM_Volume, 0.3f);
  EXPECT_EQ(loaded.dayticks, save.dayticks);
  EXPECT_EQ(SaveLoadData::SaveDataJ(loaded), text);
}

TEST_F(SaveTest, UnknownKeysMissingKeysAndTrailingSpaceAreNoFault) {
  // A missing key takes its default, here a music volume of 1, while a stored 0 is kept as a real
  // value.
  const PlayerSaveData save = RestartWith("{\"later\":[1],\"Sound_Volume\":0}\r\n\t ");
  EXPECT_EQ(save.Sound_Volume, 0);
  EXPECT_EQ(save.BGM_Volume, 1);
  SaveLoadData::SaveDataJ(save);
  EXPECT_FALSE(fs::exists(data_ / "save.unreadable"));
}

TEST_F(SaveTest, EveryUnreadableTextIsKeptAsideOnce) {
  // The texts are, in turn, cut off inside a string, a number with a letter in it, a list instead
  // of an object, and two objects in a row.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Uid":12,"Pwd":"sec)", "save.unreadable"},
      {R"({"Uid":"12x"})", "save.unreadable.2"},
      {"[]", "save.unreadable.3"},
      {R"({"Uid":12} {"Uid":13})", "save.unreadable.4"},
  };
  for (const auto& [text, file] : cases) {
    const PlayerSaveData save = RestartWith(text);
    EXPECT_EQ(save.Uid, 0);
    SaveLoadData::SaveDataJ(save);
    // The second save must not set anything aside again. An extra copy would shift the numbers of
    // the files expected in the later rounds.
    EXPECT_EQ(SaveLoadData::SaveDataJ(save), Stored());
    EXPECT_EQ(ReadFile(data_ / file), text);
    EXPECT_EQ(fs::status(data_ / file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST_F(SaveTest, AnOlderSaveKeepsItsPasswordUntilTheStoreTakesIt) {
  BreakCredentialStore();
  PlayerSaveData save = RestartWith(R"({"Uid":12,"Pwd":"secret"})");
  save.bgm_id = 4;
  // The store cannot take the password, so it stays in the text; dropping it there would lose it.
  // Other changes, such as bgm_id, are still saved.
  SaveLoadData::SaveDataJ(save);
  save = Restart();
  EXPECT_EQ(save.Pwd, "secret");
  EXPECT_EQ(save.bgm_id, 4);

  // With the file out of the way the next save can move the password to the store, and only then
  // does it leave the text.
  fs::remove(data_ / "credentials");
  SaveLoadData::SaveDataJ(save);
  EXPECT_THAT(Stored(), testing::Not(HasSubstr("secret")));
  EXPECT_EQ(Restart().Pwd, "secret");
}

TEST_F(SaveTest, ANewPasswordThatCannotBeProtectedLeavesTheOldSave) {
  BreakCredentialStore();
  PlayerSaveData save = RestartWith(R"({"Uid":12,"Pwd":"old"})");
  save.Uid = 13;
  save.Pwd = "new";
  // Unlike a password already in the text, a new one is not written there. The whole save is held
  // back, Uid included, so that account 13 is not stored with the password of 12.
  SaveLoadData::SaveDataJ(save);
  EXPECT_EQ(Stored(), R"({"Uid":12,"Pwd":"old"})");
}

TEST_F(SaveTest, NeitherAnEmptyPasswordNorAnInterruptedSaveCostsTheStoredOne) {
  PlayerSaveData save = RestartWith(R"({"Uid":12,"Pwd":"old"})");
  SaveLoadData::SaveDataJ(save);
  save.Pwd.clear();
  // Saving an empty password must not erase the stored one. This text is kept to be put back
  // later.
  const std::string old_text = SaveLoadData::SaveDataJ(save);

  save.Uid = 13;
  save.Pwd = "new";
  SaveLoadData::SaveDataJ(save);
  // Putting the old text back gives the state after a kill between the two writes: the store
  // already knows the new password, the text still names account 12. The old password must still
  // be found.
  EXPECT_EQ(RestartWith(old_text).Pwd, "old");
}

// Every save is of another account, as after an inheritance: the worst case for a torn one.
TEST_F(SaveTest, AKillAtAnyMomentLeavesAnAccountWithItsPassword) {
  const auto password_of = [](int uid) { return "secret" + std::to_string(uid); };
  Random random(1);
  int uid_before = 0;
  for (int kills = 0; kills < 200; ++kills) {
    // The pipe tells the parent that the first save is done: the child closes its end after it,
    // and read then returns 0.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);
    if (saver == 0) {
      PlayerSaveData save = Restart();
      for (bool first = true;; first = false) {
        save.Pwd = password_of(++save.Uid);
        SaveLoadData::SaveDataJ(save);
        if (first) close(ready[1]);
      }
    }
    // The parent's own copy must be closed too, or read would wait forever for the end of the
    // stream.
    close(ready[1]);
    char nothing = 0;
    ASSERT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    // The kill falls at a random point within about 8 ms, so over 200 rounds it hits different
    // steps of a save. The fixed seed repeats the same delays.
    const auto moment =
        std::chrono::steady_clock::now() + std::chrono::microseconds(random.Range(0, 8000));
    while (std::chrono::steady_clock::now() < moment) continue;
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    const PlayerSaveData save = Restart();
    // The Uid must have grown since the last round, which proves that at least the child's first
    // save was kept.
    ASSERT_GT(save.Uid, std::exchange(uid_before, save.Uid)) << "kill " << kills;
    ASSERT_EQ(save.Pwd, password_of(save.Uid)) << "kill " << kills;
  }
}

TEST(PlayerSaveDataTest, MusicAndSlideModeStayInRange) {
  // Tune numbers count from 0 and keys from 1, so 8 gives bgm_09. Outside 0 to 17 the first tune
  // is used.
  const std::pair<int, const char*> tunes[] = {
      {8, "bgm_09"}, {17, "bgm_18"}, {18, "bgm_01"}, {-1, "bgm_01"}};
  for (const auto& [id, key] : tunes) EXPECT_EQ(PlayerSaveData{.bgm_id = id}.GetBgm(), key);
  for (const auto& [mode, next] : {std::pair{2, 3}, {3, 0}, {9, 0}}) {
    EXPECT_EQ(PlayerSaveData{.slide_mode = mode}.ChangeSlideMode(), next);
  }
}

}  // namespace
}  // namespace zv
