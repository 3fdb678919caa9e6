/*
 * Serves sign-up and the requests about a player's own account: login, credentials, heads, name
 * and tag. The routed handlers change call.me in place and write their reply to call.out. SignUp
 * stands apart, because there is no account yet: it creates one and then builds its own Call
 * around it, to read the input through the same helpers.
 */
#include "server/game/views.h"
#include "server/requests/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/new_account.h"
#include "server/rules/passing_time.h"

namespace zv::server {
namespace {

constexpr int kMaxPlayerName = 20;
constexpr int kMaxTag = 15;
constexpr int kRenamePrice = 10;

WireObject PlayerView(const Player& player, const std::string& password) {
  return WireObject()
      .PutInt("uid", player.uid)
      .PutText("pwd", password)
      .PutText("player_name", player.player_name)
      .PutText("player_tag", player.player_tag)
      .PutInt("lv", player.lv)
      .PutInt("exp", player.exp)
      .PutInt("poo", player.poo)
      .PutInt("money", player.money)
      .PutInt("crystal", player.crystal)
      .PutInt("bathroom_lv", 1)
      .PutInt("feed_lv", 1)
      .PutInt("head_id", player.head_id)
      .PutInt("ad_flag", player.ad_flag)
      .PutInt("succed_rate", player.succed_rate)
      .PutInt("equip_title", player.equip_title);
}

// Sets the count instead of raising it, so it stays at 1 however often the player logs in.
void CountVisit(Call& call) {
  call.me.today.deeds[DailyCount::kLogin] = 1;
}

void LogIn(Call& call) {
  Account& me = call.me;
  CountVisit(call);
  RevealDroppings(me);
  WireObject home;
  PutDroppings(home, me.home);
  const auto stack_view = [&](const auto& stack) { return StackView(me, stack.first); };
  call.out.PutObject("data", PlayerView(me.player, call.in.GetText("pwd")))
      .PutObject("achiveUnit", AchievementsView(me.achievements))
      .PutObject("home", home)
      .PutArray("nubi", CreaturesView(call.tx, me))
      .PutArray("items", ArrayOf(me.bag, stack_view))
      .PutArray("decorates", ArrayOf(me.decorations, DecorationView));
}

void Heartbeat(Call&) {}

// The code that moves an account to another device is its id and password. Only the hash is kept,
// so the password comes from the request that it has just admitted.
void TellCredentials(Call& call) {
  call.out.PutInt("uid", call.me.player.uid)
      .PutText("pwd", call.in.GetText("pwd"))
      .PutText("name", call.me.player.player_name);
}

void ListHeads(Call& call) {
  call.out.PutIntArray("head_list", IntsOf(call.me.heads));
}

void ChangeHead(Call& call) {
  call.me.player.head_id = call.MyHeadId("head_id");
  call.out.PutInt("head_id", call.me.player.head_id);
}

// The shared end of ChooseFirstName and BuyNewName, which first decide whether the player may
// rename.
void ChangeName(Call& call) {
  Rename(call.tx, call.me, call.TextIn("change_name", kMaxPlayerName));
  call.out.PutText("name", call.me.player.player_name);
}

void ChooseFirstName(Call& call) {
  // A name that was never chosen is the uid in digits: player 1234 is called "1234". Once the name
  // differs, this free change is refused.
  Require(call.me.player.player_name == std::to_string(call.me.player.uid), Error::kUsedUp);
  ChangeName(call);
}

void BuyNewName(Call& call) {
  Pay(call.me, ItemId::kCrystal, kRenamePrice);
  ChangeName(call);
  // Comes after the payment, so the purse in the reply is already 10 crystals lighter.
  call.TellPurse();
}

// Unlike a name, a tag has no price and no check for first use.
void ChangeTag(Call& call) {
  call.me.player.player_tag = call.TextIn("change_tag", kMaxTag);
  call.out.PutText("change_tag", call.me.player.player_tag);
}

}  // namespace

WireObject SignUp(Transaction& tx, const WireObject& in) {
  Account& account = CreateAccount(tx, FreeUid(tx));
  const Call call{tx, tx.tables, {}, account, in};
  const std::string& name = call.TextIn("player_name", kMaxPlayerName);
  // For kNoName the account keeps the name it was created with. If that is the uid,
  // ChooseFirstName stays open to the player.
  if (name != kNoName) Rename(tx, account, name);
  account.player.head_id = call.MyHeadId("head_id");
  const int uid = account.player.uid;
  // The issued password is handed out here. LogIn and TellCredentials can merely echo the one the
  // client sends.
  return WireObject().PutInt("uid", uid).PutText("pwd", tx.passwords.Issue(uid));
}

// ChangeName is left out because it would rename without a price or a first-use check. CountVisit
// has its own command besides being a step of LogIn.
Routes AccountRoutes() {
  return {
      {Cmd::kMain, kGameLogin, LogIn},     {Cmd::kMain, "3", TellCredentials},
      {Cmd::kMain, "4", Heartbeat},        {Cmd::kMain, "11", ListHeads},
      {Cmd::kMain, "12", ChangeHead},      {Cmd::kMain, "14", TellCredentials},
      {Cmd::kMain, "15", ChooseFirstName}, {Cmd::kMain, "18", ChangeTag},
      {Cmd::kMain, "19", BuyNewName},      {Cmd::kMain, "24", CountVisit},
  };
}

}  // namespace zv::server
