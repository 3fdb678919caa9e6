/*
 * Follows the player through the title screen: signing up with a name, language and head, logging
 * in, and the notices and panels shown there. The tests make the server refuse, delay or alter
 * single answers, then check that the title shows a hint, stops waiting and accepts another try.
 * The last test covers system messages, which arrive after login.
 */
#include "screens/home/login/ui_login.h"

#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "platform/widgets/input_field.h"
#include "support/game_test.h"

namespace zv {
namespace {

using testing::HasSubstr;

constexpr RequestKind kCreate = {server::Cmd::kMain, 0};
constexpr RequestKind kLogin = {server::Cmd::kMain, 1};

class TitleTest : public GameTest {
 protected:
  // Launches without an account, which makes the start tap open the sign-up panel instead of
  // logging in.
  void OpenSignUp() {
    Launch();
    Tap("@ClickToStart");
  }
  InputField& Name() { return *NodeOf("_createUserInputer").Get<InputField>(); }
  void ConfirmName(std::string_view name) {
    Name().SetValue(name);
    Tap("_createUser/Confirm");
  }
};

TEST_F(TitleTest, TheTitleNamesItsBuildAndItsLogoFollowsTheLanguage) {
  for (const int slot : {LanguageSlot::kEnglish, LanguageSlot::kJapanese}) {
    // The slot has to be in the save before the launch for the title to come up in that language.
    save_.LanguageSet = slot;
    LaunchWithAccount();
    EXPECT_EQ(TextOf("_version"), "v 1.0.0(1)  Debug");
    EXPECT_EQ(SpriteOf("_logo"),
              slot == LanguageSlot::kEnglish ? "Texture/LOGO_En" : "Texture/LOGO");
  }
}

TEST_F(TitleTest, ABadOrRefusedNameKeepsThePanelOpen) {
  OpenSignUp();
  ConfirmName("");
  EXPECT_EQ(TakeHint(), Text(106));
  ConfirmName("a|b");
  EXPECT_EQ(TakeHint(), Text(105));
  // Both names are turned down by the client itself, before any request is sent.
  EXPECT_EQ(RequestCount(kCreate), 0);

  // Code 1102 has a text of its own, while a code without one falls back to a line showing its
  // number.
  for (const auto& [code, hint] : {std::pair{1102, Text(108)}, {7, "[FFFF00]Error - 7"}}) {
    server_.RefuseNext(code, kCreate);
    ConfirmName("Pudding");
    Confirm();
    EXPECT_EQ(TakeHint(), hint);
    EXPECT_TRUE(IsShown("_createUser"));
    EXPECT_FALSE(IsWaiting());
  }
}

TEST_F(TitleTest, TheLanguageAndTheHeadOnShowGoIntoTheAccount) {
  OpenSignUp();
  Name().SetValue("Pudding");
  Tap("_btCn");
  Shot("sign-up-chinese");
  // Changing the language empties the name field, and the tick moves so that only one is shown.
  EXPECT_EQ(Name().Value(), "");
  EXPECT_EQ(Count("_createUser/Check"), 1);
  EXPECT_TRUE(IsShown("_btCn/Check"));
  EXPECT_EQ(TextOf("_createUser/Title"), Text(199));

  Tap("@ClickHead");
  const std::string head = SpriteOf("_createUserHead");
  Tap("_createUser/NextTime");
  // NextTime signs up without a name, which is sent as "0". The head on show is still sent, as the
  // id of its market row.
  EXPECT_EQ(LastRequest(kCreate).GetText("player_name"), "0");
  EXPECT_EQ(DataTableManager::GetMarketData(LastRequest(kCreate).GetInt("head_id")).Art, head);
  Restart();
  EXPECT_EQ(GameMain::saveData().LanguageSet, LanguageSlot::kSimplifiedChinese);
}

// The weights are 2, 0 and 3, and the first head gets one more, so it is drawn 3 times in 6, or
// about 3000 of 6000. The standard deviation is about 39, which makes a miss by 200 very unlikely.
// A later head with weight 0 is never drawn.
TEST_F(TitleTest, HeadsAreDrawnByWeightWithOneMoreChanceForTheFirst) {
  Launch();
  MarketData heads[3];
  heads[0].P2 = 2;
  heads[2].P2 = 3;
  int drawn[3] = {};
  for (int i = 0; i < 6000; ++i) ++drawn[UI_Login::RanHead({&heads[0], &heads[1], &heads[2]})];
  EXPECT_NEAR(drawn[0], 3000, 200);
  EXPECT_EQ(drawn[1], 0);
}

TEST_F(TitleTest, SignUpOpensWithoutAnyHeadToOffer) {
  // An empty market table leaves no heads, so tapping the head must do no harm and the account is
  // created with head 0.
  server_.PublishTable("market", 1, "[]");
  Launch();
  Confirm();
  Tap("@ClickToStart");
  Tap("@ClickHead");
  Tap("_createUser/NextTime");
  EXPECT_EQ(LastRequest(kCreate).GetInt("head_id"), 0);
}

TEST_F(TitleTest, TapsAreIgnoredWhileTheLoginIsPending) {
  LaunchWithAccount();
  // With the answer held back, the second tap falls into the wait and must not send another login
  // request.
  server_.HoldAnswers(kLogin);
  Tap("@ClickToStart");
  Tap("@ClickToStart");
  EXPECT_EQ(RequestCount(kLogin), 1);
  ReleaseAnswers();
  EXPECT_FALSE(IsShown("UI_Login"));
}

TEST_F(TitleTest, AFailedLoginCanBeTriedAgainOnTheSameConnection) {
  LaunchWithAccount();
  server_.RefuseNextLogin(3);
  Tap("@ClickToStart");
  EXPECT_THAT(TakeHint(), HasSubstr("3"));

  server_.RefuseNext(7, kLogin);
  Tap("@ClickToStart");
  EXPECT_EQ(TakeHint(), "[FF0000]Error occurred. code:7");

  // The answer lists one real decoration, given below, and then an empty one that cannot be read.
  // The login fails partway through the list, and the next try must not count the real one twice.
  server_.EditNextAnswer(kLogin, [](WireObject& answer) {
    WireArray decorations = answer.GetArray("decorates");
    decorations.emplace_back();
    answer.PutArray("decorates", decorations);
  });
  server_.GiveDecoration(uid(), DataTableManager::GetItemByKind(4).at(0)->ID);
  Tap("@ClickToStart");
  EXPECT_TRUE(IsShown("UI_Login"));
  EXPECT_FALSE(IsWaiting());

  // An answer with no items at all is still accepted.
  server_.EditNextAnswer(kLogin, [](WireObject& answer) { answer.Remove("items"); });
  PassTitle();
  EXPECT_EQ(GameMain::Inst()._decorates.size(), OnServer().decorations.size());
  // Four tries make only two logins on the connection: the refused one and the one that worked.
  // The later tries reuse it and repeat only the kLogin request.
  EXPECT_EQ(server_.Logins().size(), 2u);
}

TEST_F(TitleTest, TheGuestConnectsAgainAfterAFailure) {
  Launch();
  server_.Stop();
  Tap("@ClickInherit");
  EXPECT_THAT(TakeHint(), HasSubstr("Connection failed!"));
  server_.Start();
  Tap("@ClickInherit");
  EXPECT_EQ(server_.Logins().size(), 1u);
  EXPECT_FALSE(IsWaiting());
}

TEST_F(TitleTest, ABuildNoticeWithoutSkipOrAddressOpensNothing) {
  // Version 2 is above the build's 1, so the notice appears. The answer says nothing of skipping,
  // which hides that button, and its single address does not serve Japanese, so the update button
  // opens nothing.
  server_.AnswerNextWebRequest("gup",
                               {R"({"Android_Build_Version":2,"Android_Url":["http://a"]})"});
  save_.LanguageSet = LanguageSlot::kJapanese;
  LaunchWithAccount();
  Tap("@ClickToStart");
  Shot("update-only");
  EXPECT_FALSE(IsShown("_BtSkip"));
  Tap("_BtUpdate");
  EXPECT_TRUE(Client().Events().urls.empty());
  // Even without a skip button the notice must not hold the player at the title.
  TapAt({0, -800});
  PassTitle();
}

TEST_F(TitleTest, TheQuestionsOpenAndClose) {
  Launch();
  Tap("@ClickQA");
  Shot("questions");
  EXPECT_EQ(TextOf("UI_QA/_content"), Text(25000));
  Tap("UI_QA/@Close");
  EXPECT_FALSE(GameMain::Inst().CheckIsUIActive("UI_QA"));
}

TEST_F(TitleTest, ASystemMessageIsReplacedWithdrawnAndClosed) {
  LogIn();
  Push(server::SystemMessagePush("First"));
  // A new message takes the place of the one on show, and an empty one closes the panel.
  Push(server::SystemMessagePush("The server restarts in five minutes."));
  Shot("system-message");
  EXPECT_EQ(TextOf("UI_SystemMsg/_content"), "The server restarts in five minutes.");
  Push(server::SystemMessagePush(""));
  EXPECT_FALSE(GameMain::Inst().CheckIsUIActive("UI_SystemMsg"));
  Push(server::SystemMessagePush("Again"));
  Tap("UI_SystemMsg/@Close");
  EXPECT_FALSE(IsShown("UI_SystemMsg"));
}

}  // namespace
}  // namespace zv
