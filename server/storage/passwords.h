#pragma once

#include <map>
#include <string>

#include "server/storage/store.h"

namespace zv::server {

// Issues and checks passwords. The store gets only salted PBKDF2 hashes.
class Passwords {
 public:
  // `store` must outlive this.
  Passwords(Store& store, int hash_rounds) : store_(store), hash_rounds_(hash_rounds) {}

  // Letters and digits from the system's secure source, so no seed gives them away.
  std::string Issue(int uid);
  bool Check(int uid, const std::string& password);

 private:
  Store& store_;
  int hash_rounds_;
  // Every request carries the password, so one that has matched a stored hash is known again by a
  // single round.
  std::map<std::string, std::string> quick_hashes_;
};

}  // namespace zv::server
