/*
 * Turns the raw values of a request into checked ones. A handler names a key, and the value under
 * it is tested against a range or looked up in the caller's own account; one that fails throws a
 * Refusal, which ends the handler. Records come back as references into accounts that the
 * transaction holds, so changes made through them are saved by its commit.
 */
#include "server/game/call.h"

#include "platform/base/utf8.h"

namespace zv::server {

int Call::IntIn(std::string_view key, int min, int max) const {
  const int value = in.GetInt(key);
  Require(min <= value && value <= max, Error::kBadRequest);
  return value;
}

const std::string& Call::TextIn(std::string_view key, int max_length) const {
  const std::string& text = in.GetText(key);
  // A character outside the basic plane counts as two units.
  Require(!text.empty() && Utf8::Utf16Length(text) <= max_length, Error::kBadRequest);
  return text;
}

Creature& Call::MyCreature(std::string_view key) const {
  return FindOwned(me.creatures, &Creature::udid, in.GetInt(key));
}

Decoration& Call::MyDecoration(std::string_view key) const {
  return FindOwned(me.decorations, &Decoration::id, in.GetInt(key));
}

SubHome& Call::MySubHome(std::string_view key) const {
  return FindOwned(me.sub_homes, &SubHome::id, in.GetInt(key));
}

int Call::MyHomeId(std::string_view key) const {
  return in.GetInt(key) == kMainHome ? kMainHome : MySubHome(key).id;
}

int Call::MyHeadId(std::string_view key) const {
  const int id = in.GetInt(key);
  Require(me.heads.contains(id), Error::kNotFound);
  return id;
}

Account& Call::MyFriend(std::string_view key) const {
  const auto link = me.friends.find(in.GetInt(key));
  // AskedMe and AskedThem are refused too.
  Require(link != me.friends.end() && link->second == FriendState::Friend, Error::kNotFriends);
  return tx.Open(link->first);
}

void Call::TellPurse() {
  out.PutInt("poo", me.player.poo);
  out.PutInt("money", me.player.money);
  out.PutInt("crystal", me.player.crystal);
}

void Call::TellLevel() {
  out.PutInt("exp", me.player.exp).PutInt("lv", me.player.lv);
}

}  // namespace zv::server
