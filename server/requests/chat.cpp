/*
 * Keeps chat lines in the store under channel names: one world channel for each language and one
 * private channel for each pair of players. Writing to a friend also marks the writer as unread on
 * the friend's account and queues a push; reading that channel clears the mark.
 */
#include <algorithm>

#include "server/game/views.h"
#include "server/requests/routes.h"

namespace zv::server {
namespace {

// More than a player can type, because the client also words the line that follows a wash.
constexpr int kMaxLine = 200;

std::string WorldChannel(const Call& call) {
  return "world " + std::to_string(call.Language());
}

// Sorting the uids gives both sides the same channel: 9 writing to 4 and 4 writing to 9 both use
// "4 9".
std::string PrivateChannel(const Account& a, const Account& b) {
  const auto [low, high] = std::minmax(a.player.uid, b.player.uid);
  return std::to_string(low) + " " + std::to_string(high);
}

WireObject LineView(const ChatLine& line) {
  return WireObject()
      .PutInt("index", line.index)
      .PutInt("uid", line.uid)
      .PutText("name", line.name)
      .PutInt("head_id", line.head_id)
      .PutText("content", line.content)
      .PutLong("tick", line.tick);
}

// Copies the writer's current name and head into the line, so a later change of either does not
// touch it. The index is not set here.
ChatLine WrittenLine(const Call& call) {
  const Player& writer = call.me.player;
  return {.uid = writer.uid,
          .name = writer.player_name,
          .head_id = writer.head_id,
          .content = call.TextIn("msg", kMaxLine),
          .tick = call.tx.now};
}

void ReadWorld(Call& call) {
  // World lines are followed by index and private ones by tick; the bound that is not used is 0.
  const auto lines = call.tx.store.LinesAfter(WorldChannel(call), call.in.GetInt("index"), 0);
  call.out.PutArray("data", ArrayOf(lines, LineView));
}

void WriteWorld(Call& call) {
  call.tx.store.AddLine(WorldChannel(call), WrittenLine(call));
}

void ReadPrivate(Call& call) {
  const Account& other = call.MyFriend("fid");
  const auto lines =
      call.tx.store.LinesAfter(PrivateChannel(call.me, other), 0, call.in.GetLong("tick"));
  call.me.unread_friends.erase(other.player.uid);
  call.out.PutArray("back_chat", ArrayOf(lines, LineView));
}

void WritePrivate(Call& call) {
  Account& other = call.MyFriend("fid");
  const ChatLine line = WrittenLine(call);
  call.tx.store.AddLine(PrivateChannel(call.me, other), line);
  // A push is lost if the friend is offline, but this mark stays and shows up in the friend list's
  // unread_list.
  other.unread_friends.insert(line.uid);
  call.pushes.push_back({other.player.uid, ChatLinePush(line.uid, line.name, line.content)});
}

}  // namespace

Routes ChatRoutes() {
  return {
      {Cmd::kMarket, "6", ReadWorld},
      {Cmd::kMarket, "7", WriteWorld},
      {Cmd::kFriend, "0", ReadPrivate},
      {Cmd::kFriend, "1", WritePrivate},
  };
}

}  // namespace zv::server
