/*
 * Takes the guest login and the inherit request through a test server and checks what the player
 * gets to see. Press counts how often the login opens, and Inherit keeps the name that the old
 * account's answer brings. Both settle before returning, so a test can read the outcome on the
 * next line.
 */
#include "frame/settings.h"
#include "net/guest_login_manager.h"
#include "net/network_test.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class GuestLoginTest : public NetworkTest {
 protected:
  void SetUp() override { LaunchWithAccount(); }

  void Press() {
    GuestLoginManager::Open(NodeOf("UI_Login"), [this] {
      WireObjectUtil::Hide(Indicator::Busy);
      ++opened;
    });
    Settle();
  }

  void Inherit(const TestAccount& old) {
    GuestLoginManager::Inst().SendInheritByID(
        old.uid, old.password,
        [this](const WireObject& answer) { inherited = answer.GetText("name"); });
    Settle();
  }

  int opened = 0;
  std::string inherited;
};

TEST_F(GuestLoginTest, CarriesTheInheritRequestWithoutTheSavedAccount) {
  const TestAccount old = server_.CreateAccount("Mia");
  Press();
  Press();
  EXPECT_EQ(opened, 2);
  // The second press runs the callback again over the connection already made, so two openings
  // leave a single login.
  ASSERT_THAT(server_.Logins(), SizeIs(1));
  EXPECT_EQ(server_.Logins()[0].user, "");

  // Asking for an id uses it up, so the inherit request carries the one after it, main_id + 1.
  const int main_id = Network().GenerateCallBackID();
  Inherit(old);
  EXPECT_EQ(inherited, "Mia");
  EXPECT_THAT(server_.Requests({server::Cmd::kMain}),
              ElementsAre(WireObject()
                              .PutText("pn", "3")
                              .PutInt("callback_id", main_id + 1)
                              .PutInt("ver", Settings::Get().BuildVersion)
                              .PutInt("uid", old.uid)
                              .PutText("pwd", old.password)));
  EXPECT_FALSE(Logged(old.password));
}

TEST_F(GuestLoginTest, AFailureShowsAHintAndTheNextPressConnectsAgain) {
  // A refused login and a stopped server have to look the same to the player. Neither may run the
  // callback, which is why opened is 1 at the end.
  const std::function<void()> failures[] = {[&] { server_.RefuseNextLogin(5); },
                                            [&] { server_.Stop(); }};
  for (const auto& arrange : failures) {
    arrange();
    Press();
    EXPECT_THAT(TakeHint(), HasSubstr("Connection failed!"));
    EXPECT_FALSE(IsWaiting());
  }
  server_.Start();
  Press();
  EXPECT_EQ(opened, 1);
}

TEST_F(GuestLoginTest, ALostRequestFreesTheScreenAndCanBeSentAgain) {
  const TestAccount old = server_.CreateAccount("Mia");
  Press();
  // Held answers keep the request pending, so the dropped connection ends it and not a reply about
  // the password.
  server_.HoldAnswers();
  UI_Common::Inst().ShowLoadingFlower(true);
  Inherit({old.uid, "wrong"});
  server_.DropConnections();
  Settle();
  EXPECT_THAT(TakeHint(), HasSubstr("Connection failed!"));
  EXPECT_FALSE(IsWaiting());

  server_.ReleaseAnswers();
  Inherit(old);
  EXPECT_EQ(inherited, "Mia");
}

}  // namespace
}  // namespace zv
