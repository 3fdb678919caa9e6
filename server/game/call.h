#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wire/frames.h"
#include "server/game/messages.h"
#include "server/game/transaction.h"
#include "server/model/errors.h"

namespace zv::server {

using IsOnline = std::function<bool(int uid)>;

struct PendingPush {
  int uid;
  Command push;
};

// One request of a player whose password has been checked. A handler reads `in`, changes accounts
// and fills `out`. It may throw at any point: a Refusal, or the WireError of a missing key.
struct Call {
  Transaction& tx;
  const Tables& tables;
  IsOnline is_online;
  Account& me;
  const WireObject& in;
  WireObject out;
  std::vector<PendingPush> pushes;

  // Each refuses a value outside its range. `max_length` counts UTF-16 units, as the client does.
  int IntIn(std::string_view key, int min, int max) const;
  const std::string& TextIn(std::string_view key, int max_length) const;
  int Language() const { return IntIn("lan", 0, kLanguageCount - 1); }

  // What `key` names. Each refuses what is not the caller's.
  Creature& MyCreature(std::string_view key) const;
  Decoration& MyDecoration(std::string_view key) const;
  SubHome& MySubHome(std::string_view key) const;
  int MyHomeId(std::string_view key) const;  // The main home too.
  int MyHeadId(std::string_view key) const;
  Account& MyFriend(std::string_view key) const;

  // Adds the three currencies, or experience and level, to the answer.
  void TellPurse();
  void TellLevel();
};

struct Route {
  std::string_view cmd;
  std::string_view pn;
  void (*handle)(Call&);
};
using Routes = std::vector<Route>;

template <class Record>
Record& FindOwned(std::vector<Record>& records, int Record::*key, int id) {
  for (Record& record : records) {
    if (record.*key == id) return record;
  }
  throw Refusal{Error::kNotFound};
}

}  // namespace zv::server
