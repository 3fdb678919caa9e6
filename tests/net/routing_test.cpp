/*
 * Follows messages both ways: requests with their envelope, answers back to the callback that
 * waits for them, and pushes that no request asked for. The RoutingTest cases join first, then
 * either let the test server answer or hand a message in with Push. What ties an answer to its
 * sender is callback_id, so several tests read or forge that number. The rest check that refused,
 * malformed, repeated or stray messages leave the client usable and its state whole.
 */
#include "frame/format.h"
#include "frame/game_main.h"
#include "net/network_test.h"
#include "net/wire_object_json.h"
#include "platform/widgets/slider.h"
#include "screens/home/ui_kick_progress.h"
#include "world/records/nubi_manager.h"

namespace zv {
namespace {

using testing::ElementsAre;

using RoutingTest = NetworkTest;

TEST(CallbackTableTest, IdsStartAtTwoAndWrapToZero) {
  EXPECT_EQ(CallbackTable().NextId(), 2);
  // The argument is the last id given out, so the next is 210'000'000, the highest there is.
  // Counting then restarts at 0 and goes on to 1, although a fresh table begins at 2.
  CallbackTable table(209'999'999);
  EXPECT_EQ(table.NextId(), 210'000'000);
  EXPECT_EQ(table.NextId(), 0);
  EXPECT_EQ(table.NextId(), 1);
}

TEST_F(RoutingTest, RequestsCarryTheEnvelopeAndTheirOwnKeys) {
  Join();
  Settings::Get().BuildVersion = 7;
  GameMain::SetLanguage(LanguageSlot::kJapanese);
  // A tick of 1 << 40 does not fit in 32 bits, so it shows that the value travels as a long.
  NetworkManager::friendRequest().SendGetFriendChats(12, 1LL << 40, nullptr);
  // The uid and password passed here take the place of the joined account's in the envelope, so 34
  // and "other" are expected below.
  NetworkManager::mainRequestHandler().SendLoginUser(34, "other", nullptr);
  Settle();

  EXPECT_THAT(server_.Requests({server::Cmd::kFriend}),
              ElementsAre(WireObject()
                              .PutText("pn", "0")
                              .PutInt("callback_id", 2)
                              .PutInt("ver", 7)
                              .PutInt("uid", uid())
                              .PutText("pwd", account().password)
                              .PutInt("fid", 12)
                              .PutLong("tick", 1LL << 40)));
  EXPECT_THAT(server_.Requests({server::Cmd::kMain}),
              ElementsAre(WireObject()
                              .PutText("pn", "1")
                              .PutInt("callback_id", 3)
                              .PutInt("ver", 7)
                              .PutInt("uid", 34)
                              .PutText("pwd", "other")
                              .PutText("version", Settings::Get().Version)
                              .PutInt("build_version", 7)
                              .PutInt("lan", 1)));
}

TEST_F(RoutingTest, EachAnswerRunsItsOwnCallbackOnce) {
  Join();
  std::vector<std::string> order;
  const auto note = [&](const std::string& name) {
    return [&order, name](const WireObject&) { order.push_back(name); };
  };
  // The gacha request goes out first but is answered last, so callbacks must be found by id and
  // not by order of sending.
  server_.HoldAnswers({server::Cmd::kGacha});
  NetworkManager::gachaRequest().SendGetGachaList(note("gacha"));
  // Must be read before the next request is sent, because it gives the latest id.
  const int gacha_id = Network().GetCallBackID();
  NetworkManager::marketRequest().SendGetShops([&](const WireObject&) {
    order.push_back("market");
    // Sending from inside a callback adds an entry to the table while an answer is still being
    // handled.
    NetworkManager::itemRequestHandler().SendAsyncItems({1}, note("item"));
  });
  Settle();
  server_.ReleaseAnswers();
  Settle();
  // Repeats an answer whose callback has already run. The id is no longer known, so it is logged
  // as lost and "gacha" appears just once in the order.
  Push({"ga", WireObject().PutText("pn", "1").PutInt("callback_id", gacha_id)});

  EXPECT_THAT(order, ElementsAre("market", "item", "gacha"));
  EXPECT_TRUE(Logged("遺失的Callback id" + std::to_string(gacha_id) + " / "));
}

TEST_F(RoutingTest, OnlyTheListedSubCommandsPassOverTheCallbacks) {
  Join();
  // The flag tells whether the callback registered under the message's id runs. Where it is false,
  // the message is kept from the callback even though the id is valid.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"gm", "0", true},    {"gm", "3", false}, {"gm", "7", true},   {"gm", "20", false},
      {"itm", "0", false},  {"itm", "1", true}, {"main", "0", true}, {"main", "3", true},
      {"main", "4", true},  {"ga", "5", true},  {"mkt", "2", true},  {"fnd", "3", true},
      {"other", "1", false}};
  for (const auto& [cmd, pn, runs] : cases) {
    // Shared with the callback, since one that is passed over may stay registered after this round
    // of the loop has ended.
    const auto ran = std::make_shared<bool>();
    // The request object is never sent. It registers the callback and holds its id, so pushing it
    // back under another command makes it pass for an answer.
    Push({cmd, Network()
                   .NewRequestObject([ran](const WireObject&) { *ran = true; }, false)
                   .PutText("pn", pn)});
    EXPECT_EQ(*ran, runs) << cmd << " " << pn;
  }
}

TEST_F(RoutingTest, ARefusalHidesTheSendersIndicatorAndShowsItsHint) {
  Join();
  // Some codes have a text of their own, some have the code added after a colon, and 7 stands for
  // a code without an entry, which falls back to the general message.
  const std::pair<int, std::string> cases[] = {{1102, Text(108)},
                                               {1105, "[FFFF00]Wrong transpoint id:1105"},
                                               {1109, Text(846) + ":1109"},
                                               {1110, Text(846) + ":1110"},
                                               {1126, Text(51457) + ":1126"},
                                               {1131, Text(51386) + ":1131"},
                                               {7, "[FF0000]Error occurred. code:7"}};
  for (const auto& [code, hint] : cases) {
    ShowIndicators();
    server_.RefuseNext(code);
    NetworkManager::mainRequestHandler().CheckPoos([](const WireObject& answer) {
      // Accept returns false for a refusal and hides the indicator named here, so the other two
      // that ShowIndicators turned on must stay.
      EXPECT_FALSE(WireObjectUtil::Accept(answer, Indicator::Small));
    });
    Wait(1);
    EXPECT_EQ(TakeHint(), hint);
    EXPECT_FALSE(IsShown("_smallLoading"));
    EXPECT_TRUE(IsShown("_loadingflower") && IsShown("_loading"));
  }
}

TEST_F(RoutingTest, AMalformedAnswerIsLoggedByKeyAndTheGameGoesOn) {
  Join();
  int applied = 0;
  const auto apply = [&](const WireObject& answer) {
    if (!WireObjectUtil::Accept(answer, Indicator::None)) return;
    // The read comes before the count, so an answer whose poo_gold has the wrong type is not
    // counted as applied.
    answer.GetInt("poo_gold");
    ++applied;
  };
  for (const char* key : {"pn", "callback_id", "succed", "poo_gold"}) {
    SCOPED_TRACE(key);
    applied = 0;
    Client().TakeEvents();
    ShowIndicators();
    // An empty int array gives the key a wrong type without removing it. Just the first of the two
    // answers is edited, so the second must still arrive and bring applied to 1.
    server_.EditNextAnswer({}, [key](WireObject& answer) { answer.PutIntArray(key, {}); });
    NetworkManager::mainRequestHandler().CheckPoos(apply);
    NetworkManager::mainRequestHandler().CheckPoos(apply);
    Wait(1);

    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(Logged(std::string("Key \"") + key));
    EXPECT_FALSE(IsWaiting());
  }
}

TEST_F(RoutingTest, NoLogLineHoldsThePassword) {
  Join();
  const auto main = NetworkManager::mainRequestHandler();
  main.SendLoginUser(uid(), account().password, NetworkManager::EmptyCallBack);
  Network().SendGetServerTime();
  const WireObject secret = WireObject().PutText("pwd", account().password);
  // No request was given id 999, so both messages end in the log as lost. The password sits at the
  // top level in one and inside "data" in the other, and has to be left out at either depth.
  for (WireObject stray : {secret, WireObject().PutObject("data", secret)}) {
    Push({"main", stray.PutText("pn", "14").PutInt("callback_id", 999)});
  }

  EXPECT_TRUE(Logged("--- EmptyCallBack ---"));
  EXPECT_TRUE(Logged("遺失的Callback id999"));
  EXPECT_FALSE(Logged(account().password));
}

TEST_F(RoutingTest, FriendsPushesArePostedAndAWashIsApplied) {
  Join();
  std::shared_ptr<NubiUnit> nubi;
  NetworkManager::mainRequestHandler().GetNubi(
      server_.GiveCreature(uid()),
      [&](const WireObject& answer) { nubi = NubiManager::AddNubi(answer.GetObject("nubi")); });
  Settle();
  ASSERT_TRUE(nubi);
  const auto washed = [](int udid, int clean) {
    return WireObject().PutInt("udid", udid).PutInt("cur_clean", clean);
  };

  Push(server::ChatLinePush(5, "Mia", "hello"));
  // The unknown udid -1 is passed over without stopping the rest. Of the two entries for the same
  // nubi the first counts, so 640 stays and 9 is ignored.
  Push(server::WashedPush(5, "Mia",
                          {washed(-1, 1), washed(nubi->udid, 640), washed(nubi->udid, 9)}));
  EXPECT_TRUE(IsShown("=Mia:hello"));
  EXPECT_TRUE(IsShown("=" + Text(20095, {{"%a", "Mia"}})));
  EXPECT_EQ(nubi->cur_clean, 640);

  // The first entry is valid but the second lacks cur_clean. Nothing may be applied until the
  // whole push has been read, or cur_clean would become 1.
  Push(server::WashedPush(5, "Mia", {washed(nubi->udid, 1), WireObject().PutInt("udid", 2)}));
  EXPECT_EQ(nubi->cur_clean, 640) << "a malformed push changes nothing";
}

TEST_F(RoutingTest, ASystemMessageIsShownUntilItIsWithdrawn) {
  Join();
  Push(server::SystemMessagePush("Closing at noon"));
  EXPECT_EQ(TextOf("UI_SystemMsg/_content"), "Closing at noon");
  // An empty text is the sign that the message is withdrawn.
  Push(server::SystemMessagePush(""));
  EXPECT_FALSE(IsShown("UI_SystemMsg"));
}

TEST_F(RoutingTest, KickProgressOpensOneScreenAndUpdatesIt) {
  Join();
  // Without the progress values there is nothing to show, so no screen opens.
  Push({"gm", WireObject().PutText("pn", "20")});
  EXPECT_FALSE(UI_KickProgress::IsUIActive());

  // A total of zero must give 0 and not the result of dividing by it.
  Push(server::KickProgressPush(0, 0));
  const Handle<Slider> bar = NodeOf("UI_KickProgress/_slider").Get<Slider>();
  EXPECT_EQ(bar->Value(), 0);
  Push(server::KickProgressPush(3, 10));
  // The handle was taken before the second push. That it still holds shows that the open screen
  // was updated and not replaced.
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
  EXPECT_EQ(TextOf("UI_KickProgress/_label"), "3/10");
  Shot("kick_progress");
  Tap("UI_KickProgress/@Close");
  EXPECT_FALSE(UI_KickProgress::IsUIActive());
}

TEST(WireObjectUtilTest, ReadsARecordFromAJsonText) {
  // The record travels as JSON inside a text value, not as a nested wire object.
  const WireObject answer = WireObject().PutText("file", R"({"FileName":"a","VersionNum":3})");
  EXPECT_EQ(WireObjectUtil::GetJsonData<UpdateFileInfo>(answer, "file").VersionNum, 3);
}

}  // namespace
}  // namespace zv
