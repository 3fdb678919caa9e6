/*
 * Joins a headless client to a test server that runs in the same process and moves on with the
 * client's frames. A test arranges the account and save_, and LogIn then stores both on the
 * device, starts the client and passes the title. Afterwards requests can be looked up on the
 * server, and ExpectInStepWithServer compares both sides. The account is made only when first
 * asked for, so a newcomer's test can do without one.
 */
#include "support/game_test.h"

#include <map>
#include <stdexcept>

#include "frame/game_main.h"
#include "support/stored_account.h"
#include "world/records/item_unit.h"
#include "world/records/player.h"

namespace zv {
namespace {

constexpr double kPatienceSeconds = 10;
constexpr double kStepSeconds = 0.1;

int SlotOfLocale(std::string_view locale) {
  // The test for "zh_CN" has to come before the one for "zh", which would match it as well. So
  // "zh_TW" gives traditional Chinese, and an unknown locale gives English.
  if (locale.starts_with("ja")) return LanguageSlot::kJapanese;
  if (locale.starts_with("zh_CN")) return LanguageSlot::kSimplifiedChinese;
  return locale.starts_with("zh") ? LanguageSlot::kTraditionalChinese : LanguageSlot::kEnglish;
}

}  // namespace

GameTest::GameTest(const TestServerOptions& server_options)
    : server_(server_options), save_(SaveAfterTutorial()) {
  keeps_title_ = true;
  options_.launch.settings.port = server_.port();
  options_.launch.settings.debug_web_base = server_.web_base();
  options_.start_date = {server_.now(), 0};
  // Moves the server's clock by the length of the frame before it handles requests, so both sides
  // agree on the time and no real waiting is involved.
  options_.pump_server = [this] {
    server_.AdvanceClock(Client().FrameSeconds());
    server_.Poll();
  };
  save_.LanguageSet = SlotOfLocale(options_.locale);
}

const TestAccount& GameTest::account() {
  // A uid of 0 marks an account that has not been made yet.
  if (account_.uid == 0) account_ = server_.CreateAccount(kPlayerName);
  return account_;
}

void GameTest::LaunchWithAccount() {
  // The old client must be gone before its stored files are replaced. Launch quits again, which
  // then does nothing.
  Quit();
  StoreAccount(data_dir_.Path(), account(), save_);
  Launch();
}

void GameTest::LogIn() {
  LaunchWithAccount();
  PassTitle();
}

void GameTest::Restart() {
  Launch();
  PassTitle();
}

void GameTest::PassTitle() {
  Tap("@ClickToStart");
  // Both are awaited, since the loading cover can outlast the title. The limit of ten seconds is
  // in the client's time, and the text of a hint on screen goes into the error to tell why.
  for (double waited = 0; IsShown("UI_Login") || IsShown("UI_Common/_loading");
       waited += kStepSeconds) {
    if (waited > kPatienceSeconds) throw std::runtime_error("Could not log in. " + TakeHint());
    Wait(kStepSeconds);
  }
}

void GameTest::SignUp(const std::string& name) {
  Launch();
  Tap("@ClickToStart");
  Tap("_createUserInputer");
  Client().Type(name);
  Tap("_createUser/Confirm");
  Confirm();
  Wait(3);
}

void GameTest::LeaveMissionsOpen(std::initializer_list<int> ids) {
  for (const int id : ids) {
    // A mission without a flag in the save counts as not yet played.
    std::erase_if(save_.localMissionFlag, [id](const MissionFlag& flag) { return flag.id == id; });
  }
}

WireObject GameTest::LastRequest(RequestKind kind) const {
  const std::vector<WireObject> requests = server_.Requests(kind);
  if (requests.empty()) {
    throw std::runtime_error("No request " + std::string(kind.cmd) + "/" + std::to_string(kind.pn));
  }
  return requests.back();
}

int GameTest::RequestCount(RequestKind kind) const {
  return static_cast<int>(server_.Requests(kind).size());
}

void GameTest::ReleaseAnswers() {
  server_.ReleaseAnswers();
  Settle();
}

void GameTest::Push(const Command& push) {
  server_.Push(uid(), push);
  Settle();
}

bool GameTest::IsWaiting() const {
  return IsShown("UI_Common/_loadingflower") || IsShown("UI_Common/_smallLoading") ||
         IsShown("UI_Common/_loading");
}

void GameTest::ExpectInStepWithServer() {
  // The uid comes from the client and not from uid(), which would make a second account after
  // SignUp.
  server::Account truth = server_.Read(GameMain::saveData().Uid);
  const Player& player = GameMain::player();
  EXPECT_EQ(player.poo, truth.player.poo);
  EXPECT_EQ(player.money, truth.player.money);
  EXPECT_EQ(player.crystal, truth.player.crystal);

  // Either side may keep a used-up stack.
  std::map<int, int> bag;
  for (const auto& stack : GameMain::Inst().GetItems()) {
    if (stack->amount != 0) bag[stack->data_id] = stack->amount;
  }
  std::erase_if(truth.bag, [](const auto& stack) { return stack.second == 0; });
  EXPECT_EQ(bag, truth.bag);
}

}  // namespace zv
