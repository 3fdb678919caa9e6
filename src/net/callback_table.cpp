/*
 * Pairs each request's id with a callback that runs at most once.
 */
#include "net/callback_table.h"

namespace zv {
namespace {

constexpr int kHighestId = 210'000'000;

}  // namespace

int CallbackTable::NextId() {
  // After 210000000 comes 0, then 1. With the default start of 1, the first id given is 2.
  callback_uniq_id = callback_uniq_id < kHighestId ? callback_uniq_id + 1 : 0;
  return callback_uniq_id;
}

int CallbackTable::Add(OnRequestCallBack callback) {
  const int id = NextId();
  callbacks[id] = std::move(callback);
  return id;
}

bool CallbackTable::Run(int id, const WireObject& answer) {
  // Taken out before it runs, so the callback may itself add or clear entries.
  auto entry = callbacks.extract(id);
  if (entry) entry.mapped().Run(answer);
  return !entry.empty();
}

}  // namespace zv
