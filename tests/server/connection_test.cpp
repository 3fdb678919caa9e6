/*
 * Drives the server over its game connection with Bot clients and checks logins, rooms, kicks,
 * broken frames, large answers and the hooks that let a test refuse, hold or stop. The cases on
 * the fixture begin with its bot already logged in as uid and open further Bots where a second
 * connection is needed. The storage case starts two servers in turn on one database file, so it
 * stands outside the fixture.
 */
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>

#include "server/server.h"
#include "server/server_fixture.h"
#include "support/temp_dir.h"

namespace zv::server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

using ServerConnection = ServerTest;

TEST_F(ServerConnection, AGuestSignsUpAndLogsInWithTheStarterKit) {
  Bot guest(server);
  const auto sign_up = [&](const char* name, int head) {
    return guest.Ask(Cmd::kMain, 0, Keys({{"player_name", name}, {"head_id", head}}));
  };
  // A connection must first log in to the zone, here without a user, before it may sign up.
  EXPECT_EQ(sign_up("Noa", 20002).GetInt("errorcode"), Error::kNotLoggedIn);
  guest.Exchange(LoginRequest{kZone});
  // The fixture's own account already bears the name Mika. Noa is still free because the first
  // attempt was refused, so the next error can only come from the head.
  EXPECT_EQ(sign_up("Mika", 20002).GetInt("errorcode"), Error::kNameTaken);
  EXPECT_EQ(sign_up("Noa", 20024).GetInt("errorcode"), Error::kNotFound);

  // A player who signs up as "0" ends up with the uid as the name, which the login below confirms.
  const WireObject issued = sign_up("0", 20002);
  const std::string id = std::to_string(issued.GetInt("uid"));
  EXPECT_THAT(id, MatchesRegex("[0-9]{9}"));
  EXPECT_THAT(issued.GetText("pwd"), MatchesRegex("[A-Za-z0-9]{12}"));

  const WireObject login = guest.Ask(
      Cmd::kMain, 1, Keys({{"uid", issued.GetInt("uid")}, {"pwd", issued.GetText("pwd")}}));
  const WireObject& player = login.GetObject("data");
  EXPECT_EQ(player.GetText("player_name"), id);
  EXPECT_EQ(player.GetInt("head_id"), 20002);
  EXPECT_GT(player.GetInt("poo"), 0);
  EXPECT_EQ(login.GetArray("items").at(0).GetInt("data_id"), kApple);
  EXPECT_TRUE(server.IsOnline(issued.GetInt("uid")));
}

TEST_F(ServerConnection, RefusesBadLoginsAndRooms) {
  const std::string user = std::to_string(uid);
  // Each row spoils a login in one way. The added NUL catches a password comparison that stops at
  // the end of a C string, and the added "x" catches a number parser that ignores what follows the
  // digits.
  const std::pair<LoginRequest, int> cases[] = {
      {{"Elsewhere", user, account.password}, LoginError::kUnknownZone},
      {{kZone, user, "abcdefghijkm"}, LoginError::kBadAccount},
      {{kZone, user, account.password + '\0'}, LoginError::kBadAccount},
      {{kZone, user + "x", account.password}, LoginError::kBadAccount},
      {{kZone, "100000001", ""}, LoginError::kBadAccount},
  };
  Bot other(server);
  for (const auto& [login, code] : cases) {
    EXPECT_EQ(std::get<LoginRefused>(other.Exchange(login).value()).error_code, code);
  }
  // The first refusal is for the missing login, as the room itself is right; the second is for the
  // room, as bot is logged in.
  EXPECT_TRUE(std::holds_alternative<RoomRefused>(other.Exchange(JoinRoomRequest{kRoom}).value()));
  EXPECT_TRUE(std::holds_alternative<RoomRefused>(bot.Exchange(JoinRoomRequest{"Attic"}).value()));
  // The failed logins above used this player's id, and none of them may kick the player who is
  // really there.
  EXPECT_TRUE(bot.TakePushes().empty());
}

TEST_F(ServerConnection, ASecondLoginKicksTheFirst) {
  Bot second(server, account);
  const std::vector<Command> pushes = bot.TakePushes();
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].cmd, "main");
  EXPECT_EQ(SubCommandOf(pushes[0]), "5");
  // The kicked connection stays open and still gets answers, but it counts as logged out.
  EXPECT_EQ(Refused(Cmd::kMain, 2), Error::kNotLoggedIn);

  server.Push(uid, SystemMessagePush("Hello"));
  EXPECT_EQ(second.TakePushes().at(0).params.GetText("msg"), "Hello");
}

TEST_F(ServerConnection, BytesThatAreNoFrameEndOnlyThatConnection) {
  // The lengths 4 and 6 are spelled out because the bytes contain NULs, at which a plain literal
  // would be cut off.
  for (const std::string& bytes :
       {std::string("\x7f\0\0\0", 4), std::string("\0\0\0\2\xff\xff", 6)}) {
    Bot vandal(server);
    vandal.SendBytes(bytes);
    EXPECT_FALSE(vandal.Receive());
  }
  Ok(Cmd::kMain, 4);
}

TEST_F(ServerConnection, AnswersThatOverflowTheSocketArriveWholeAndInOrder) {
  constexpr int kAnswers = 3;
  const std::string filler(3 << 20, 'x');
  // All three requests go out before anything is read, so about 9 MiB of answers pile up. The
  // callback_id, 0 to 2, comes back in each answer and shows the order.
  for (int id = 0; id < kAnswers; ++id) {
    server.EditNextAnswer({}, [&](WireObject& answer) { answer.PutText("filler", filler); });
    bot.SendBytes(EncodeClientFrame(Command{Cmd::kMain, Keys({{"callback_id", id}})}));
  }
  for (int id = 0; id < kAnswers; ++id) {
    const WireObject answer = std::get<Command>(bot.Receive().value()).params;
    EXPECT_EQ(answer.GetInt("callback_id"), id);
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
    EXPECT_TRUE(answer.GetText("filler") == filler);
  }
}

TEST_F(ServerConnection, ATestCanRefuseHoldAndStop) {
  // The refusal waits for its own sub-command: number 2 passes untouched, the first 11 gets the 77
  // and the second 11 succeeds. Both are counted as requests.
  server.RefuseNext(77, {Cmd::kMain, 11});
  Ok(Cmd::kMain, 2);
  EXPECT_EQ(Refused(Cmd::kMain, 11), 77);
  Ok(Cmd::kMain, 11);
  EXPECT_EQ(server.Requests({Cmd::kMain, 11}).size(), 2u);

  server.HoldAnswers({Cmd::kItem});
  bot.SendBytes(EncodeClientFrame(Command{Cmd::kItem}));
  // The later request is answered first, so a held answer doesn't block the others on the same
  // connection.
  EXPECT_EQ(Ok(Cmd::kMain, 2).GetText("pn"), "2");
  server.ReleaseAnswers();
  EXPECT_EQ(std::get<Command>(bot.Receive().value()).cmd, "itm");

  server.Stop();
  EXPECT_FALSE(bot.Receive());
  EXPECT_FALSE(server.IsOnline(uid));
  EXPECT_THROW(Bot{server}, std::runtime_error);
  server.Start();
  EXPECT_NO_THROW(Bot(server, account));
}

TEST_F(ServerConnection, APortInUseIsReported) {
  EXPECT_THAT([&] { SocketHost{server.port()}; },
              ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(server.port()))));
  // Port 0 lets the system choose a free port, which the second host then asks for by number.
  const WebHost web(0, "", {});
  EXPECT_THAT([&] { WebHost(web.port(), "", {}); },
              ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
}

TEST(ServerStorage, SurvivesARestartAndHoldsNoPassword) {
  const TempDir folder;
  const TestServerOptions options = {.database = folder / "server.sqlite3"};
  TestAccount account;
  int creature = 0;
  {
    // The inner block ends the first server before its file is read and opened again.
    TestServer server(options);
    account = server.CreateAccount("x'); --");
    creature = server.GiveCreature(account.uid);
    Bot(server, account).Ask(Cmd::kMarket, 7, Keys({{"lan", kEnglish}, {"msg", "Back soon"}}));
  }
  std::ifstream file(options.database, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  // Finding the chat line shows that text does reach the file in readable form. Without that, the
  // missing password would prove nothing.
  EXPECT_NE(bytes.find("Back soon"), std::string::npos);
  EXPECT_EQ(bytes.find(account.password), std::string::npos);

  TestServer server(options);
  Bot bot(server, account);
  EXPECT_EQ(server.Read(account.uid).creatures.at(0).udid, creature);
  // Ids must go on rising after a restart, or a new creature could share one with an old creature.
  EXPECT_GT(server.GiveCreature(account.uid), creature);
  EXPECT_NE(server.CreateAccount().uid, account.uid);
  const WireObject chat = bot.Ask(Cmd::kMarket, 6, Keys({{"lan", kEnglish}, {"index", 0}}));
  EXPECT_EQ(chat.GetArray("data").at(0).GetText("name"), "x'); --");
}

}  // namespace
}  // namespace zv::server
