/*
 * Tests how the client joins, keeps, loses and ends its connection, with the server stopped,
 * dropped or made to refuse as needed. Time is moved by Wait, so heartbeats and retries can be
 * counted to the second. A lost connection is noticed through a request or a heartbeat, which
 * starts a reconnect that logs in with the saved account. Logout, a kick and leaving the game end
 * the connection for good, and nothing may bring it back unasked. Several tests switch the busy
 * indicator on first, to see whether it is cleared or left alone.
 */
#include "frame/game_main.h"
#include "net/client_reports.h"
#include "net/network_test.h"
#include "platform/scene/scene.h"

namespace zv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr RequestKind kGameLogin{server::Cmd::kMain, 1};
constexpr RequestKind kDroppings{server::Cmd::kMain, 2};
constexpr RequestKind kHeartbeat{server::Cmd::kMain, 4};

class ConnectionTest : public NetworkTest {
 protected:
  void LoseConnection() {
    // Forgetting the requests also empties the list of logins, so later counts start from 0. It
    // comes last, after the client has had time to settle.
    server_.DropConnections();
    Settle();
    server_.ForgetRequests();
  }
};

TEST_F(ConnectionTest, ConnectsOnceWithTheSavedAccount) {
  LaunchWithAccount();
  int joins = 0;
  // A second call during the attempt replaces the first callback. The sum would be 101 if both ran
  // and 100 if the first one won; it must be 1.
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
  // Long enough for two heartbeats, had there been an account.
  Wait(100);
  EXPECT_THAT(server_.Requests(), IsEmpty());
  EXPECT_EQ(server_.Logins().at(0).user, "");

  GameMain::saveData().Uid = uid();
  GameMain::saveData().Pwd = account().password;
  Network().Logout();
  EXPECT_FALSE(Network().isConnected());
  // After a logout no timer connects again; the new account is used when Connect is called.
  Wait(100);
  EXPECT_THAT(server_.Logins(), SizeIs(1));
  Connect();
  EXPECT_TRUE(server_.IsOnline(uid()));
}

TEST_F(ConnectionTest, AFailedAttemptShowsWhyAndTheNextStartsAfresh) {
  LaunchWithAccount();
  // Each case arranges its failure just before the attempt. The last one stops the server, so it
  // has to be started again before the attempt that succeeds.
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
  // The first beat comes at about 35 seconds. The focus change at 56 adds one, and the timer still
  // beats at about 80, which is 45 after the first.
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

  // This answer has no request waiting for it, which is what the log line reports. The real
  // answers before it were matched and left no such line.
  server_.Push(uid(), {"main", WireObject().PutText("pn", "4")});
  Wait(1);
  EXPECT_TRUE(Logged("Callback id"));
  EXPECT_TRUE(IsWaiting()) << "an answer to it is no business of the screens";
}

TEST_F(ConnectionTest, ARefusedRequestReconnectsAndClearsItsIndicators) {
  Join();
  LoseConnection();
  // The loss alone starts nothing in these five seconds; it takes a request to bring the client
  // back.
  Wait(5);
  EXPECT_THAT(server_.Logins(), IsEmpty());

  ShowIndicators();
  // This callback fails the test if it runs, since the request is dropped and not sent again after
  // the reconnect. The second request shows that two of them still cause one login.
  NetworkManager::mainRequestHandler().CheckPoos([](const WireObject&) { ADD_FAILURE(); });
  NetworkManager::mainRequestHandler().CheckPoos(nullptr);
  Wait(1);

  EXPECT_THAT(server_.Logins(), SizeIs(1));
  ASSERT_THAT(server_.Requests(), SizeIs(1));
  EXPECT_EQ(server_.Requests(kGameLogin).at(0).GetText("pwd"), account().password);
  EXPECT_FALSE(IsWaiting());
  EXPECT_EQ(Network().PendingCallbacks(), 0) << "a refused request has no answer to wait for";
  EXPECT_EQ(TakeHint(), "");
}

// At home, where each reconnect re-checks the home.
TEST_F(ConnectionTest, AServerThatStaysAwayIsTriedOnceAHeartbeatUntilItComesBack) {
  LogIn();
  // Counts the failures in the event log, which also keeps those whose hint has been replaced by a
  // later one.
  const auto failures = [&] {
    return std::ranges::count(Client().Events().log, std::string("Hint: ") + kConnectionFailedHint);
  };
  const auto request = [&] {
    NetworkManager::mainRequestHandler().CheckPoos([](const WireObject&) { ADD_FAILURE(); });
  };
  // How the loss is noticed: a request refused by the dead client, or the heartbeat.
  const std::function<void()> notices[] = {request, [&] { Wait(46); }};
  for (const auto& notice : notices) {
    server_.Stop();
    Settle();
    // The number before the loss, since callbacks from earlier may still be waiting; the outage
    // must add none.
    const std::size_t waiting = Network().PendingCallbacks();
    const auto failed_before = failures();
    notice();
    for (int second = 0; failures() == failed_before && second < 45; ++second) Wait(1);
    EXPECT_EQ(failures(), failed_before + 1);

    // The player asks on; only the heartbeat's turns try again, and nothing waits in vain.
    for (int second = 10; second <= 140; second += 10) {
      UI_Common::Inst().ShowLoadingFlower(true);
      request();
      Wait(10);
      EXPECT_FALSE(IsWaiting()) << "a dropped request leaves nothing to wait for";
    }
    // The 140 seconds hold three turns of the heartbeat, 45 seconds apart, so the first failure is
    // followed by three more.
    EXPECT_EQ(failures(), failed_before + 4);
    EXPECT_EQ(Network().PendingCallbacks(), waiting);
    EXPECT_THAT(TakeHint(), HasSubstr("Connection failed!"));

    server_.ForgetRequests();
    server_.Start();
    Wait(45);
    EXPECT_TRUE(server_.IsOnline(uid()));
    EXPECT_THAT(server_.Requests(kGameLogin), SizeIs(1));
    EXPECT_THAT(server_.Requests(kDroppings), SizeIs(1)) << "the home is checked once it is back";
    EXPECT_EQ(failures(), failed_before + 4);
    EXPECT_EQ(TakeHint(), "");
  }
}

// The title asks whether it may log in at once, and after a failed reconnect it may not.
TEST_F(ConnectionTest, AfterAFailedReconnectTheNextConnectStartsAfresh) {
  Join();
  LoseConnection();
  server_.Stop();
  // With the server stopped, this request sets off a reconnect that must fail.
  NetworkManager::mainRequestHandler().CheckPoos(nullptr);
  Settle();
  EXPECT_THAT(TakeHint(), HasSubstr("Connection failed!"));
  EXPECT_FALSE(Network().isConnected());

  server_.Start();
  int joins = 0;
  Network().Connect(false, [&] { ++joins; });
  Settle();
  EXPECT_EQ(joins, 1);
  EXPECT_TRUE(Network().isConnected());
  EXPECT_THAT(server_.Requests(kGameLogin), IsEmpty()) << "the caller logs in, not the reconnect";
}

TEST_F(ConnectionTest, AKickEndsTheGameWithoutAReconnect) {
  Join();
  UI_Common::Inst().ShowLoadingFlower(true);
  Push(server::KickPush());
  EXPECT_FALSE(IsWaiting());
  // Time for two heartbeats, neither of which may log in again and push the other device out.
  Wait(100);

  EXPECT_FALSE(server_.IsOnline(uid()));
  EXPECT_THAT(server_.Logins(), SizeIs(1));
  EXPECT_FALSE(Client().WantsToQuit());
  // Taking the hint is what lets the game quit, so the check before it must still find the game
  // running.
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
  // Sent after the goodbye, this request must not open the connection again.
  NetworkManager::mainRequestHandler().CheckPoos(nullptr);
  Wait(1);
  EXPECT_FALSE(server_.IsOnline(uid()));
  EXPECT_TRUE(IsWaiting());
  EXPECT_FALSE(Client().WantsToQuit());
  // Together with the second above this makes 2.5, past the delay of 2.
  Wait(1.5);
  EXPECT_TRUE(Client().WantsToQuit());
}

}  // namespace
}  // namespace zv
