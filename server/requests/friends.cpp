/*
 * Manages friendships, which are held twice: each account maps the other's uid to a state. Ask
 * writes both halves, Accept completes them through Befriend, and Withdraw and Remove erase them
 * through Unlink. Every change must touch both accounts, or the two players would see different
 * states.
 */
#include "server/game/views.h"
#include "server/requests/routes.h"

namespace zv::server {
namespace {

// Sent in the same field as the FriendState values, so it must differ from them.
constexpr int kStranger = 3;

WireObject FriendView(const Call& call, const Player& other) {
  const auto link = call.me.friends.find(other.uid);
  const int online = call.is_online(other.uid) ? 1 : 0;
  return WireObject()
      .PutInt("fid", other.uid)
      .PutInt("head", other.head_id)
      .PutText("name", other.player_name)
      .PutText("tag", other.player_tag)
      .PutInt("lv", other.lv)
      .PutInt("state", link == call.me.friends.end() ? kStranger : static_cast<int>(link->second))
      .PutInt("oline", online)
      .PutInt("is_loggined", online)
      .PutInt("scene_id", 0)
      .PutInt("friendship", 0);
}

Account& Stranger(Call& call, int uid) {
  // Any link counts, so a request still waiting for an answer is refused with this code too.
  Require(!call.me.friends.contains(uid), Error::kAlreadyFriends);
  return call.tx.Open(uid);
}

Account& Linked(Call& call, std::string_view key, FriendState state) {
  const auto link = call.me.friends.find(call.in.GetInt(key));
  // A missing link and one in another state give the same error. Asking for AskedMe is what keeps
  // players from accepting their own requests.
  Require(link != call.me.friends.end() && link->second == state, Error::kNotFound);
  return call.tx.Open(link->first);
}

// Clears the unread marks too, so that unread_list does not name someone who is no longer in the
// list.
void Unlink(Account& a, Account& b) {
  a.friends.erase(b.player.uid);
  b.friends.erase(a.player.uid);
  a.unread_friends.erase(b.player.uid);
  b.unread_friends.erase(a.player.uid);
}

void List(Call& call) {
  const auto view = [&](const auto& link) {
    // Throws if a linked uid has no account, so links must not outlive the accounts they point to.
    return FriendView(call, call.tx.store.LoadAccount(link.first).value().player);
  };
  call.out.PutInt("size", static_cast<int>(call.me.friends.size()))
      .PutArray("backData", ArrayOf(call.me.friends, view))
      .PutIntArray("unread_list", IntsOf(call.me.unread_friends));
}

void Search(Call& call) {
  int uid = call.in.GetInt("f_id");
  // The name counts only when f_id is 0. A name that is not found leaves the uid at 0.
  if (uid == 0) uid = call.tx.store.FindByName(call.in.GetText("f_name")).value_or(0);
  call.out.PutObject("data", FriendView(call, Stranger(call, uid).player));
}

void Ask(Call& call) {
  Account& other = Stranger(call, call.in.GetInt("f_id"));
  // Compares addresses, which relies on Open returning the very object behind call.me for the
  // player's own uid.
  Require(&other != &call.me, Error::kBadRequest);
  call.me.friends[other.player.uid] = FriendState::AskedThem;
  other.friends[call.me.player.uid] = FriendState::AskedMe;
  // A sample account does not have to accept. The view is made afterwards, so it reports the state
  // that results.
  if (other.sample) Befriend(call.me, other);
  call.out.PutObject("data", FriendView(call, other.player));
}

void Accept(Call& call) {
  Befriend(call.me, Linked(call, "f_id", FriendState::AskedMe));
}

void Withdraw(Call& call) {
  Unlink(call.me, Linked(call, "fid", FriendState::AskedThem));
}

void Remove(Call& call) {
  Unlink(call.me, call.MyFriend("f_id"));
}

}  // namespace

Routes FriendRoutes() {
  return {
      {Cmd::kMarket, "9", Search},  {Cmd::kMarket, "11", List},   {Cmd::kMarket, "12", Ask},
      {Cmd::kMarket, "13", Accept}, {Cmd::kMarket, "19", Remove}, {Cmd::kMarket, "27", Withdraw},
  };
}

}  // namespace zv::server
