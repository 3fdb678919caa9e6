#pragma once

#include <map>

#include "platform/base/once.h"

namespace zv {

class WireObject;

using OnRequestCallBack = Once<const WireObject&>;

// The callbacks of the requests that wait for an answer, by callback id.
class CallbackTable {
 public:
  explicit CallbackTable(int last_id = 1) : callback_uniq_id(last_id) {}

  int LastId() const { return callback_uniq_id; }
  int NextId();
  // Returns the callback's id. Whatever still waited under it, a whole round ago, is dropped.
  int Add(OnRequestCallBack callback);
  // False when nothing waits under `id`.
  bool Run(int id, const WireObject& answer);
  // For a request that was never sent, and so will have no answer.
  void Forget(int id) { callbacks.erase(id); }
  void Clear() { callbacks.clear(); }
  std::size_t Waiting() const { return callbacks.size(); }

 private:
  std::map<int, OnRequestCallBack> callbacks;
  int callback_uniq_id;
};

}  // namespace zv
