/*
 * Tests the mailbox from the list to the attachments. Mails are placed on the server before the
 * login; opening the screen fetches them, and tapping a row asks for that mail by its id. The
 * tests compare rows with the ids sent to prove the order, and count requests to prove that a mail
 * is not asked for twice. Refused and late answers are tried for the list, and a refusal for a
 * single mail.
 */
#include "data/rows/ids.h"
#include "frame/home_focus.h"
#include "screens/social/mail/ui_mail.h"
#include "support/game_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

constexpr RequestKind kListMail{server::Cmd::kGacha, 8};
constexpr RequestKind kTakeMail{server::Cmd::kGacha, 9};
constexpr int kTitle = 45301;
constexpr int kSnack = 102;
constexpr int kSpecies = 1001;
constexpr std::int64_t kNewYear = 1'735'689'600'000;  // 2025, in UTC.

class MailTest : public GameTest {
 protected:
  void LogInWith(const std::vector<server::Mail>& mails) {
    server_.Edit(uid(), [&](server::Account& account) { account.mails = mails; });
    LogIn();
  }
  void Open() { Tap("@ClickMailBt"); }
  void TapRow(int row) { Tap("UI_Mail/_items[" + std::to_string(row) + "]"); }
};

TEST_F(MailTest, NewestComesFirstAndEveryKindOfAttachmentIsTakenOnce) {
  // Each entry holds id, title, attachment, amount and time. Mails 2, 3 and 4 share a time and
  // keep their order, while mail 1 is a millisecond older: it falls on the last day of 2024 and
  // goes to the end. Rows 0 to 2 therefore ask for ids 2 to 4.
  LogInWith({{1, kTitle, 0, 0, kNewYear - 1},
             {2, kTitle, kSnack, 4, kNewYear},
             {3, kTitle, kSpecies, 0, kNewYear},
             {4, kTitle, ItemId::kMoney, 70, kNewYear}});
  const int creatures = Count("UI_Main/ZovevuvaInst");
  Open();
  EXPECT_THAT(TextsOf("UI_Mail/_date"),
              ElementsAre("2025/1/1", "2025/1/1", "2025/1/1", "2024/12/31"));
  // A creature is sent with an amount of 0 but is still shown as one.
  EXPECT_EQ(TextOf("UI_Mail/_items[1]/_amount"), "Biscuit Cub x1");

  for (int row = 0; row < 3; ++row) {
    TapRow(row);
    EXPECT_EQ(LastRequest(kTakeMail).GetInt("mail_id"), row + 2);
    Tap("GetItemHint");
    if (row == 0) Shot("mail");
  }
  // The mail without an attachment is taken as well, but there is nothing to announce.
  TapRow(3);
  EXPECT_FALSE(IsShown("GetItemHint"));
  EXPECT_EQ(Count("UI_Mail/_received"), 4);
  EXPECT_EQ(Count("UI_Main/ZovevuvaInst"), creatures + 1);
  ExpectInStepWithServer();

  // A mail that was already taken answers with a sound, and the count stays at four.
  TapRow(0);
  EXPECT_TRUE(Heard("duck_01"));
  EXPECT_EQ(RequestCount(kTakeMail), 4);

  Tap("UI_Mail/Close");
  EXPECT_TRUE(HomeFocus::IsFocus());
  Open();
  Shot("mail_empty");
  // Taken mails stay visible until the screen closes and are gone when it opens again.
  EXPECT_TRUE(IsShown("UI_Mail/_nomail"));
  EXPECT_FALSE(IsShown("UI_Mail/_items"));
}

TEST_F(MailTest, AnUnknownItemIsNotAskedForAndARefusedMailStaysGone) {
  std::vector<server::Mail> mails{{1, kTitle, 99999, 1, kNewYear}};
  // Each amount equals the mail's id, and there are enough mails to make the list scroll.
  for (int id = 2; id <= 30; ++id) mails.push_back({id, kTitle, kSnack, id, kNewYear});
  LogInWith(mails);
  Open();
  TapRow(0);
  EXPECT_TRUE(IsShown("UI_Dialog"));
  SkipDialogue();
  EXPECT_EQ(RequestCount(kTakeMail), 0);

  const Vec2 second = CentreOf("UI_Mail/_items[1]");
  server_.RefuseNext(server::Error::kNotFound, kTakeMail);
  TapAt(second);
  EXPECT_NE(TakeHint(), "");
  // Moves the list and lets it settle before the same spot is tapped again. The refused mail must
  // not become available through that.
  Drag({0, 0}, {0, -300});
  Wait(1);
  TapAt(second);
  EXPECT_EQ(RequestCount(kTakeMail), 1);

  for (int i = 0; i < 5; ++i) Drag({0, -800}, {0, 600});
  Wait(1);
  // Rows out of view are removed, so far fewer than 30 exist. The tap near the bottom still has to
  // reach the right mail, the last one.
  EXPECT_LT(Count("UI_Mail/_items"), 25);
  TapAt({0, -800});
  EXPECT_EQ(LastRequest(kTakeMail).GetInt("mail_id"), 30);
}

TEST_F(MailTest, ARefusedListClosesAndALateOneLeavesTheHomeAlone) {
  LogIn();
  server_.RefuseNext(server::Error::kServerFault, kListMail);
  Open();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(UI_Mail::IsUIActive());

  server_.HoldAnswers(kListMail);
  Open();
  // The screen is closed before its list arrives; the answer must not take the focus from the home
  // again.
  UI_Mail::Inst().Close();
  ReleaseAnswers();
  EXPECT_FALSE(IsWaiting());
  EXPECT_TRUE(HomeFocus::IsFocus());
}

}  // namespace
}  // namespace zv
