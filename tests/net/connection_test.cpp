#include "frame/game_main.h"
#include "net/network_test.h"
#include "platform/scene/scene.h"

namespace zv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr RequestKind kGameLogin{server::Cmd::kMain, 1};
constexpr RequestKind kHeartbeat{server::Cmd::kMain, 4};

class ConnectionTest : public NetworkTest {
 protected:
  void LoseConnection() {
    server_.DropConnections();
    Settle();
    server_.ForgetRequests();
  }
};

TEST_F(ConnectionTest, ConnectsOnceWithTheSavedAccount) {
  LaunchWithAccount();
  int joins = 0;
  Network().Connect(false, [&] { joins += 100; });
  Network().Connect(false, [&] { ++joins; });
  Settle();
  Network().Connect(false, nullptr);
  Settle();

  EXPECT_EQ(joins, 1);
  EXPECT_TRUE(Network().isConnected());
  ASSERT_THAT(server_.Logins(), SizeIs(1));
  EXPECT_EQ(server_.Logins()[0].user, std::to_string(uid()));
  EXPECT_EQ(server_.Logins()[0].password, account().password);
}

TEST_F(ConnectionTest, AGuestSendsNoHeartbeatAndLogsOutForItsNewAccount) {
  Launch();
  Connect();
  Wait(100);
  EXPECT_THAT(server_.Requests(), IsEmpty());
  EXPECT_EQ(server_.Logins().at(0).user, "");

  GameMain::saveData().Uid = uid();
  GameMain::saveData().Pwd = account().password;
  Network().Logout();
  EXPECT_FALSE(Network().isConnected());
  Wait(100);
  EXPECT_THAT(server_.Logins(), SizeIs(1));
  Connect();
  EXPECT_TRUE(server_.IsOnline(uid()));
}

TEST_F(ConnectionTest, AFailedAttemptShowsWhyAndTheNextStartsAfresh) {
  LaunchWithAccount();
  const std::pair<std::function<void()>, std::string> failures[] = {
      {[&] { server_.RefuseNextLogin(5); }, "[FFFF00]Server not availible\nErrorCode:5"},
      {[&] { server_.RefuseNextLogin(2); }, "[FF0000]Error occurred. code:2"},
      {[&] { server_.Stop(); }, "[FFFF00]Connection failed! 無法連接伺服器[-]"},
  };
  for (const auto& [arrange, hint] : failures) {
    arrange();
    UI_Common::Inst().ShowLoadingFlower(true);
    Connect();
    EXPECT_EQ(TakeHint(), hint);
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(Network().isConnected());
  }
  server_.Start();
  Connect();
  EXPECT_TRUE(Network().isConnected());
}

TEST_F(ConnectionTest, TheHeartbeatKeepsItsPaceAcrossAFocusChange) {
  Join();
  UI_Common::Inst().ShowLoadingFlower(true);
  const auto beats_after = [&](float seconds) {
    Wait(seconds);
    return server_.Requests(kHeartbeat).size();
  };
  EXPECT_EQ(beats_after(34), 0);
  EXPECT_EQ(beats_after(2), 1);
  EXPECT_EQ(beats_after(20), 1);
  Engine::GetScene().NotifyFocus(false);
  EXPECT_EQ(beats_after(23), 2);
  EXPECT_EQ(beats_after(2), 3);

  EXPECT_EQ(
      server_.Requests(kHeartbeat).at(0),
      WireObject().PutText("pn", "4").PutInt("uid", uid()).PutText("pwd", account().password));
  EXPECT_FALSE(Logged("Callback id"));

  server_.Push(uid(), {"main", WireObject().PutText("pn", "4")});
  Wait(1);
  EXPECT_TRUE(Logged("Callback id"));
  EXPECT_TRUE(IsWaiting()) << "an answer to it is no business of the screens";
}

TEST_F(ConnectionTest, ARefusedRequestReconnectsAndClearsItsIndicators) {
  Join();
  LoseConnection();
  Wait(5);
  EXPECT_THAT(server_.Logins(), IsEmpty());

  ShowIndicators();
  NetworkManager::mainRequestHandler().CheckPoos([](const WireObject&) { ADD_FAILURE(); });
  NetworkManager::mainRequestHandler().CheckPoos(nullptr);
  Wait(1);

  EXPECT_THAT(server_.Logins(), SizeIs(1));
  ASSERT_THAT(server_.Requests(), SizeIs(1));
  EXPECT_EQ(server_.Requests(kGameLogin).at(0).GetText("pwd"), account().password);
  EXPECT_FALSE(IsWaiting());
  EXPECT_EQ(TakeHint(), "");
}

TEST_F(ConnectionTest, ARequestOrAHeartbeatFindsAServerThatCameBack) {
  Join();
  const auto request = [&] {
    NetworkManager::mainRequestHandler().CheckPoos(nullptr);
    Settle();
  };
  const std::function<void()> triggers[] = {request, [&] { Wait(46); }};
  for (const auto& trigger : triggers) {
    LoseConnection();
    server_.Stop();
    request();
    EXPECT_THAT(TakeHint(), HasSubstr("Connection failed!"));

    server_.Start();
    trigger();
    EXPECT_TRUE(server_.IsOnline(uid()));
    EXPECT_THAT(server_.Requests(kGameLogin), SizeIs(1));
  }
}

TEST_F(ConnectionTest, AKickEndsTheGameWithoutAReconnect) {
  Join();
  UI_Common::Inst().ShowLoadingFlower(true);
  Push(server::KickPush());
  EXPECT_FALSE(IsWaiting());
  Wait(100);

  EXPECT_FALSE(server_.IsOnline(uid()));
  EXPECT_THAT(server_.Logins(), SizeIs(1));
  EXPECT_FALSE(Client().WantsToQuit());
  EXPECT_EQ(TakeHint(), "[FFFF00]Error 1111 Other device login on this User");
  EXPECT_TRUE(Client().WantsToQuit());
}

TEST_F(ConnectionTest, AKickShowsTheServersMessage) {
  Join();
  Push(server::KickPush("Back soon"));
  EXPECT_EQ(TakeHint(), "[FFFF00]Back soon");
}

TEST_F(ConnectionTest, LeavingDisconnectsAtOnceAndQuitsLater) {
  Join();
  GameMain::DisconnectAndQuit(2);
  NetworkManager::mainRequestHandler().CheckPoos(nullptr);
  Wait(1);
  EXPECT_FALSE(server_.IsOnline(uid()));
  EXPECT_TRUE(IsWaiting());
  EXPECT_FALSE(Client().WantsToQuit());
  Wait(1.5);
  EXPECT_TRUE(Client().WantsToQuit());
}

}  // namespace
}  // namespace zv
