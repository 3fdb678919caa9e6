/*
 * Exercises a game client against a server that the test itself plays on the loopback interface.
 * Rig ties the two together: the client's listeners turn what they hear into short strings, and
 * Events waits for the hub to settle, lets the client deliver, and hands back the strings gathered
 * so far. In the other direction Received decodes what the client sent and Reply encodes an
 * answer. A listener runs during ProcessEvents, so a test calls Events before it expects one to
 * have run.
 */
#include <future>

#include <gmock/gmock.h>

#include "platform/socket/socket_hub.h"
#include "support/loopback_peer.h"
#include "support/temp_dir.h"

namespace zv {
namespace {

using testing::ElementsAre;

constexpr float kPatience = 20;

WireObject WithId(int id) {
  return WireObject().PutInt("callback_id", id);
}

// A client, the events that it delivers, and a server played by the test.
struct Rig {
  explicit Rig(SocketOptions options = {}) : hub(std::move(options)) {
    client->AddListener<ConnectionResult>([this](auto& e) { Note(e.success ? "up" : "failed"); });
    client->AddListener<LoggedIn>([this](auto& e) { Note("user " + e.user); });
    client->AddListener<RoomJoined>([this](auto& e) { Note("room " + e.room); });
    client->AddListener<Command>([this](auto& e) { Note(e.cmd); });
    client->AddListener<SocketError>([this](auto&) { Note("socket error"); });
    client->AddListener<ConnectionLost>([this](auto&) { Note("lost"); });
    client->AddLogListener(ReportLevel::Warning, [this](auto&) { Note("warning"); });
  }

  void Note(std::string event) { events.push_back(std::move(event)); }

  // Settling comes first, so that frames still on their way have reached the client before
  // ProcessEvents hands them to the listeners. The exchange empties the list, so a second call
  // reports only what is new.
  std::vector<std::string> Events() {
    EXPECT_TRUE(hub.Settle(kPatience));
    client->ProcessEvents();
    return std::exchange(events, {});
  }

  void Connect() {
    client->Connect("localhost", server.Port(), "Zone");
    // The connection comes up before the peer accepts it, because the system completes a TCP
    // connection once the listening socket has queued it.
    EXPECT_THAT(Events(), ElementsAre("up"));
    EXPECT_TRUE(server.Accept());
  }

  void Join() {
    Connect();
    client->JoinRoom("Lobby");
    Reply(RoomJoined{Received<JoinRoomRequest>().room});
    EXPECT_THAT(Events(), ElementsAre("room Lobby"));
  }

  void Reply(const ServerFrame& frame) { server.Send(EncodeServerFrame(frame)); }

  template <class Frame>
  Frame Received() {
    while (true) {
      // A frame of another type makes std::get throw, so the order of Received calls also checks
      // the order in which the client sent. Bytes beyond the first frame stay in the decoder for
      // the next call.
      if (auto frame = decoder.Next()) return std::get<Frame>(*frame);
      const std::string bytes = server.Receive();
      if (bytes.empty()) throw std::runtime_error("The client hung up");
      decoder.Feed(bytes);
    }
  }

  LoopbackPeer server;
  ClientFrameDecoder decoder;
  SocketHub hub;
  std::unique_ptr<GameClient> client = hub.CreateClient();
  std::vector<std::string> events;
};

TEST(GameClient, LogsInAndDeliversOnlyWhenAsked) {
  Rig rig;
  rig.Connect();
  rig.client->Login("7", "secret");
  const auto login = rig.Received<LoginRequest>();
  EXPECT_EQ(login.zone + ' ' + login.password, "Zone secret");
  rig.Reply(LoggedIn{login.user});
  EXPECT_TRUE(rig.hub.Settle(kPatience));
  EXPECT_THAT(rig.events, ElementsAre());
  EXPECT_THAT(rig.Events(), ElementsAre("user 7"));
}

TEST(GameClient, LastWordsGoOutWithoutAnotherFrame) {
  Rig rig;
  rig.Join();
  rig.client->SendExtensionRequest("1", WithId(2));
  rig.client->Logout();
  rig.client.reset();
  EXPECT_EQ(rig.Received<Command>().params, WithId(2));
  rig.Received<LogoutRequest>();
  EXPECT_EQ(rig.server.Receive(), "");
  EXPECT_TRUE(rig.hub.IsSettled());
}

TEST(GameClient, RequestsLargerThanTheSocketTakesKeepTheirOrder) {
  Rig rig;
  rig.Join();
  const std::string text(kMaxFrameSize - 100, 'x');
  for (int id : {1, 2}) rig.client->SendExtensionRequest("1", WithId(id).PutText("text", text));
  // The peer reads on a second thread while this one waits in Events. A reply carries the
  // parameters of the request it answers, so ids 1 and 2 come back in the order of sending.
  auto echo = std::async(std::launch::async, [&] {
    for (const char* name : {"a", "b"}) rig.Reply(Command{name, rig.Received<Command>().params});
  });
  std::vector<int> ids;
  rig.client->AddListener<Command>([&](auto& e) { ids.push_back(e.params.GetInt("callback_id")); });
  rig.Events();
  EXPECT_THAT(ids, ElementsAre(1, 2));
}

TEST(GameClient, AfterABadFrameSendsAreRefusedUntilItConnectsAgain) {
  Rig rig;
  rig.Join();
  rig.client->SendExtensionRequest("1", WithId(2));
  // The whole frame in front of the bad bytes is still delivered. The loss also ends the wait for
  // the answer to request 2, or Events would fail to settle.
  rig.server.Send(EncodeServerFrame(Command{"push"}) + "\xff\xff\xff\xff");
  EXPECT_THAT(rig.Events(), ElementsAre("push", "lost"));
  EXPECT_FALSE(rig.client->IsConnected());

  // A listener that answers a warning with another send must not spin.
  rig.client->AddLogListener(ReportLevel::Warning, [&](auto&) { rig.client->Logout(); });
  rig.client->SendExtensionRequest("1", WithId(3));
  EXPECT_THAT(rig.events, ElementsAre());
  // One warning in this pass: the Logout made by the listener queues another, which is held for
  // the next ProcessEvents and shows up below, ahead of "up".
  EXPECT_THAT(rig.Events(), ElementsAre("warning"));

  rig.client->ConnectAgain();
  EXPECT_THAT(rig.Events(), ElementsAre("warning", "up"));
  rig.server.Accept();
  rig.client->Login("");
  rig.Reply(LoggedIn{"guest"});
  EXPECT_THAT(rig.Events(), ElementsAre("user guest"));
}

TEST(GameClient, EveryAttemptThatFailsSaysSo) {
  Rig rig({.step_timeout_seconds = 0.2f});
  // The last one stalls: "0.0.0.0" reaches this machine under TLS, which the peer never answers.
  const LoopbackPeer silent;
  // The temporary peer is gone after this declaration, so nobody listens on its port. The second
  // port must not be cut to 16 bits: 50000 + 65536 = 115536 would become 50000 again, the port of
  // the live server.
  const std::pair<const char*, int> targets[] = {{"127.0.0.1", LoopbackPeer().Port()},
                                                 {"127.0.0.1", rig.server.Port() + 65536},
                                                 {"0.0.0.0", silent.Port()}};
  for (const auto& [host, port] : targets) {
    rig.client->Connect(host, port, "Zone");
    EXPECT_THAT(rig.Events(), ElementsAre("failed")) << host << ':' << port;
  }
  for (const bool hang_up : {true, false}) {
    rig.Connect();
    rig.client->Login("");
    if (hang_up) rig.server.HangUp();
    EXPECT_THAT(rig.Events(), ElementsAre("socket error", "lost")) << hang_up;
  }
}

TEST(GameClient, AListenerMayDestroyItsClient) {
  Rig rig;
  rig.Join();
  // Rig's own listener was added first and notes "kick"; this one then ends the client, so neither
  // the next listener nor the queued "answer" may run. Request 2 makes Events wait until both
  // frames are in.
  rig.client->AddListener<Command>([&](auto&) { rig.client.reset(); });
  rig.client->AddListener<Command>([&](auto&) { rig.Note("too late"); });
  rig.client->SendExtensionRequest("1", WithId(2));
  rig.Reply(Command{"kick"});
  rig.Reply(Command{"answer", WithId(2)});
  EXPECT_THAT(rig.Events(), ElementsAre("kick"));
}

TEST(SocketHub, SettleWaitsOnceForAnswersThatAreDue) {
  Rig rig({.step_timeout_seconds = 0.2f});
  rig.Join();
  rig.client->SendExtensionRequest("heartbeat", {});
  EXPECT_TRUE(rig.hub.IsSettled());

  rig.client->SendExtensionRequest("1", WithId(2));
  // The heartbeat carried no callback_id, so nothing was due for it. Here 2 is due, and an answer
  // with id 3 does not stand in for it.
  rig.Reply(Command{"another", WithId(3)});
  EXPECT_FALSE(rig.hub.Settle(0.3f));
  EXPECT_TRUE(rig.hub.IsSettled());
  // The time allowed for joining has passed as well, and no longer counts.
  EXPECT_THAT(rig.Events(), ElementsAre("another"));
}

TEST(GameClient, TrustsOnlyAKnownCertificateForTheHostItAskedFor) {
  const struct {
    const char* name;
    bool known;
    bool connects;
  } cases[] = {{"IP:0.0.0.0", true, true},
               {"IP:0.0.0.0", false, false},
               {"IP:10.0.0.1,DNS:a.example", true, false}};
  for (const auto& [name, known, connects] : cases) {
    const TempDir dir;
    Rig rig({.ca_file = known ? dir / "certificate.pem" : ""});
    rig.server.UseTls(name, dir / "certificate.pem");
    // Accept runs on its own thread because the TLS handshake needs both sides at once, and Events
    // blocks this one until the client has its result.
    auto accepted = std::async(std::launch::async, [&] { return rig.server.Accept(); });
    rig.client->Connect("0.0.0.0", rig.server.Port(), "Zone");
    EXPECT_THAT(rig.Events(), ElementsAre(connects ? "up" : "failed")) << name;
    ASSERT_EQ(accepted.get(), connects) << name;
    if (!connects) continue;
    rig.client->Login("7");
    rig.Reply(LoggedIn{rig.Received<LoginRequest>().user});
    EXPECT_THAT(rig.Events(), ElementsAre("user 7"));
  }
}

}  // namespace
}  // namespace zv
