/*
 * Prepares the files that a client finds at launch, so that a test can start as a returning
 * player.
 */
#include "support/stored_account.h"

#include "data/data_utility.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/preferences.h"

namespace zv {

PlayerSaveData SaveAfterTutorial() {
  constexpr int kTutorialMissions[] = {1, 10, 11, 12, 13, 14, 15};
  PlayerSaveData save{.LanguageSet = LanguageSlot::kEnglish};
  for (const int id : kTutorialMissions) save.localMissionFlag.push_back({id, MissionFlag::kDone});
  return save;
}

void StoreAccount(const std::filesystem::path& data_dir, const TestAccount& account,
                  PlayerSaveData save) {
  // The save and the password must carry the same uid, so any uid already in the caller's save is
  // overwritten.
  save.Uid = account.uid;
  MakeFileCredentialStore(data_dir)->Store(account.uid, account.password);
  Preferences preferences(data_dir);
  preferences.SetString("PlayerSaveJ", DataUtility::SerializeObject(save));
  preferences.Flush();
}

}  // namespace zv
