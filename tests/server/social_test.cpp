/*
 * Tests what players do with one another: friendship, private and world chat, washing, rankings
 * and the neighbours that the server itself provides. A second player, Noa, is online beside Mika,
 * so one connection acts while the other sees the effect in its answers and pushes. Ok and Refused
 * speak for Mika alone, which is why Noa's requests use Ask directly.
 */
#include "server/rules/neighbours.h"
#include "server/server_fixture.h"

namespace zv::server {
namespace {

class ServerSocial : public ServerTest {
 protected:
  const TestAccount noa_account = server.CreateAccount("Noa");
  const int noa_uid = noa_account.uid;
  Bot noa{server, noa_account};
};

TEST_F(ServerSocial, TwoPlayersBefriendEachOtherAndChat) {
  const WireObject search = Keys({{"f_id", 0}, {"f_name", "Noa"}});
  EXPECT_EQ(bot.Ask(Cmd::kMarket, 9, search).GetObject("data").GetInt("fid"), noa_uid);
  // The states seen here are 2 for the one who asked, 0 for the one who has yet to answer and 1
  // for friends, which a neighbour becomes at once.
  EXPECT_EQ(Ok(Cmd::kMarket, 12, {{"f_id", noa_uid}}).GetObject("data").GetInt("state"), 2);
  EXPECT_EQ(Refused(Cmd::kMarket, 9, search), Error::kAlreadyFriends);
  // The sender cannot accept a request on the other player's behalf.
  EXPECT_EQ(Refused(Cmd::kMarket, 13, Keys({{"f_id", noa_uid}})), Error::kNotFound);
  const WireObject request = noa.Ask(Cmd::kMarket, 11).GetArray("backData").at(0);
  EXPECT_EQ(request.GetInt("state"), 0);
  EXPECT_EQ(request.GetInt("oline"), 1);
  noa.Ask(Cmd::kMarket, 13, Keys({{"f_id", uid}}));

  const auto say = [&](const char* text) {
    Ok(Cmd::kFriend, 1, {{"fid", noa_uid}, {"bod", 1}, {"msg", text}});
  };
  const auto read = [&](std::int64_t tick) {
    return noa.Ask(Cmd::kFriend, 0, Keys({{"fid", uid}, {"tick", tick}})).GetArray("back_chat");
  };
  say("Hello");
  const Command push = noa.TakePushes().at(0);
  EXPECT_EQ(push.cmd, "fnd");
  EXPECT_EQ(push.params, Keys({{"pn", "2"}, {"sender", uid}, {"name", "Mika"}, {"msg", "Hello"}}));
  EXPECT_EQ(noa.Ask(Cmd::kMarket, 11).GetIntArray("unread_list"), std::vector{uid});
  // Reading the chat also clears the unread mark, as the next line shows.
  const std::int64_t seen = read(0).at(0).GetLong("tick");
  EXPECT_TRUE(noa.Ask(Cmd::kMarket, 11).GetIntArray("unread_list").empty());

  say("In the same millisecond");
  // No clock step lies between the two messages, yet a reader who has seen the first must get just
  // the second. Their ticks therefore have to differ even when the time does not.
  const WireArray newer = read(seen);
  ASSERT_EQ(newer.size(), 1u);
  EXPECT_EQ(newer[0].GetText("content"), "In the same millisecond");

  // Ending the friendship on one side removes it from the other player's list too.
  Ok(Cmd::kMarket, 19, {{"f_id", noa_uid}});
  EXPECT_EQ(noa.Ask(Cmd::kMarket, 11).GetInt("size"), 0);
}

TEST_F(ServerSocial, WorldChatKeepsTheLastHundredLinesOfEachLanguage) {
  // This writes 101 lines, "0" to "100", so the oldest must drop out and "1" becomes the first.
  for (int line = 0; line <= 100; ++line) {
    Ok(Cmd::kMarket, 7, {{"lan", kEnglish}, {"msg", std::to_string(line)}});
  }
  const auto read = [&](int language, int index) {
    return noa.Ask(Cmd::kMarket, 6, Keys({{"lan", language}, {"index", index}})).GetArray("data");
  };
  const WireArray lines = read(kEnglish, 0);
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines.front().GetText("content"), "1");
  EXPECT_EQ(read(kEnglish, lines[98].GetInt("index")), WireArray{lines.back()});
  EXPECT_TRUE(read(0, 0).empty());
}

TEST_F(ServerSocial, OnlyAFriendWashesAndTheOwnerIsTold) {
  const int udid = server.GiveCreature(noa_uid);
  server.EditCreature(noa_uid, udid, [](Creature& creature) { creature.cur_clean = 50; });
  const WireObject wash = Keys({{"fid", noa_uid}, {"item_id", kShower}});
  EXPECT_EQ(Refused(Cmd::kFriend, 3, wash), Error::kNotFriends);
  server.MakeFriends(uid, noa_uid);
  // Even between friends the soap is refused, while the shower is accepted below.
  EXPECT_EQ(Refused(Cmd::kFriend, 3, Keys({{"fid", noa_uid}, {"item_id", kSoap}})),
            Error::kBadRequest);

  const int held = Me().bag[kShower];
  const WireObject answer = bot.Ask(Cmd::kFriend, 3, wash);
  const int clean = 50 + tables.Item(kShower).Dmg;
  // The same list must reach the one who washes, as an answer, and the owner, as a push.
  const WireArray washed = {Keys({{"udid", udid}, {"cur_clean", clean}})};
  EXPECT_EQ(answer.GetArray("back_nubi"), washed);
  EXPECT_EQ(answer.GetObject("iu").GetInt("amount"), held - 1);
  EXPECT_EQ(noa.TakePushes().at(0).params.GetArray("back_nubi"), washed);
  EXPECT_EQ(server.Read(noa_uid).creatures[0].cur_clean, clean);
}

TEST_F(ServerSocial, NeighboursAreRankedAcceptAtOnceAndCanBeVisited) {
  // The large total puts Mika ahead of the neighbours. Noa has collected nothing and comes last,
  // behind them.
  Edit([](Account& me) { me.achievements.total_poo = 1'000'000; });
  const WireArray ranking =
      Ok(Cmd::kMain, 8, {{"rank_id", EffectId::kFirstRanking}}).GetArray("rank_list");
  EXPECT_EQ(ranking.at(0).GetInt("uid"), uid);
  EXPECT_EQ(ranking.at(1).GetInt("uid"), kFirstNeighbour);
  EXPECT_EQ(ranking.back().GetInt("uid"), noa_uid);

  EXPECT_EQ(Ok(Cmd::kMarket, 12, {{"f_id", kFirstNeighbour}}).GetObject("data").GetInt("state"), 1);
  const WireObject home = Ok(Cmd::kMarket, 8, {{"plyer_uid", kFirstNeighbour}});
  EXPECT_EQ(home.GetArray("nubis").size(), ranking[1].GetIntArray("zovevuvas").size());
  EXPECT_TRUE(home.GetBool("hasrg"));
  Ok(Cmd::kFriend, 3, {{"fid", kFirstNeighbour}, {"item_id", kShower}});
}

// Their rows are named in code, where the content build cannot check them.
TEST_F(ServerSocial, NeighboursOwnOnlyWhatTheTablesHave) {
  for (int id = kFirstNeighbour; id < kFirstNeighbour + kNeighbourCount; ++id) {
    const Account neighbour = server.Read(id);
    // The lookups are made only for their exceptions: a row that is missing, or in the wrong
    // group, throws. A title of 0 means none is worn, so it is skipped.
    EXPECT_NO_THROW({
      tables.Market(neighbour.player.head_id, MarketGroup::kHeads);
      if (const int title = neighbour.player.equip_title)
        tables.Market(title, MarketGroup::kTitles);
      for (const Decoration& decoration : neighbour.decorations) tables.Item(decoration.item_id);
      for (const SubHome& home : neighbour.sub_homes) tables.Effect(home.data_id);
    }) << id;
  }
}

}  // namespace
}  // namespace zv::server
