/*
 * Tests the editor for the running message, opened through its decoration action. Opening loads
 * the current message from the server, Write puts a typed text through the rules, and Confirm
 * saves it after a question. A refused load or save closes the editor.
 */
#include "data/rows/item_data.h"
#include "frame/format.h"
#include "frame/home_focus.h"
#include "support/game_test.h"
#include "world/decorations/decorate_actions.h"

namespace zv {
namespace {

class RunMessageTest : public GameTest {
 protected:
  static constexpr RequestKind kLoad{server::Cmd::kMain, 26};
  static constexpr RequestKind kSave{server::Cmd::kMain, 27};

  // The message has to be in the account first, as the refusal checks expect it to stay in the
  // field.
  RunMessageTest() {
    server_.Edit(uid(), [](server::Account& account) { account.running_message = "Welcome!"; });
    LogIn();
  }

  void Open() {
    RunDecorationAction(DecorationAction::kRunningMessage);
    Settle();
  }
  void Write(const std::string& text) {
    Tap("@ClickBoard");
    Answer(text);
  }
};

TEST_F(RunMessageTest, SavesOnlyANewMessageThatPassesTheRules) {
  Open();
  const std::pair<std::string, std::string> refused[] = {
      {"", ""}, {std::string(100, 'a') + "\n", Text(379)}, {"a;b", Text(105)}};
  for (const auto& [text, hint] : refused) {
    Write(text);
    EXPECT_EQ(TakeHint(), hint) << text;
    EXPECT_EQ(TextOf("UI_SetRunMessage/_text"), "Welcome!");
  }
  Shot("message_editor");
  // With the message unchanged there is nothing to save, so no question appears.
  Tap("UI_SetRunMessage/Confirm");
  EXPECT_FALSE(IsShown("ConfirmWindow"));

  // The line break is removed, which leaves 1 + 98 = 99 characters, and these pass.
  Write("a\n" + std::string(98, 'b'));
  Tap("UI_SetRunMessage/Confirm");
  EXPECT_EQ(Confirm(), Text(380));
  EXPECT_EQ(TakeHint(), Text(381));
  EXPECT_EQ(OnServer().running_message, "a" + std::string(98, 'b'));
  EXPECT_FALSE(IsShown("UI_SetRunMessage"));
}

TEST_F(RunMessageTest, ClosesAfterARefusedLoadOrSave) {
  server_.RefuseNext(1131, kLoad);
  Open();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("UI_SetRunMessage"));
  EXPECT_TRUE(HomeFocus::IsFocus());

  Open();
  Write("Hello");
  server_.RefuseNext(1131, kSave);
  Tap("UI_SetRunMessage/Confirm");
  Confirm();
  // The refusal must give a hint of its own and not the one for a successful save.
  EXPECT_THAT(TakeHint(), testing::AllOf(testing::Ne(""), testing::Ne(Text(381))));
  EXPECT_FALSE(IsShown("UI_SetRunMessage"));
}

}  // namespace
}  // namespace zv
