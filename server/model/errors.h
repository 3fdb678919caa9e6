#pragma once

namespace zv::server {

// Why a zone login or a room join is refused.
namespace LoginError {
enum : int { kUnknownZone = 1, kBadAccount = 2, kNotLoggedIn = 3, kUnknownRoom = 4 };
}

// The "errorcode" of an answer. The client has texts of its own for those from 1100 up.
namespace Error {
enum : int {
  kUnknownRequest = 1001,
  kBadRequest = 1002,  // A key is missing, or of the wrong type, or out of range.
  kNotLoggedIn = 1003,
  kNotFound = 1004,  // No such row, or no such thing in this account.
  kCannotPay = 1005,
  kNoRoom = 1006,
  kUsedUp = 1007,  // Sold out, claimed before, or closed.
  kNotEarned = 1008,
  kNothingToDo = 1009,
  kNotFriends = 1010,
  kNotEmpty = 1011,
  kServerFault = 1012,
  kNameTaken = 1102,
  kWrongPassword = 1109,
  kNoSuchPlayer = 1110,
  kAlreadyFriends = 1131,
  kNoSuchHome = 1134,
};
}

// Thrown by a rule. It undoes the whole request, whose answer then carries the code.
struct Refusal {
  int code;
};

inline void Require(bool condition, int code) {
  if (!condition) throw Refusal{code};
}

}  // namespace zv::server
