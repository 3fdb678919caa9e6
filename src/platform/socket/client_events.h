#pragma once

#include <string>
#include <variant>

#include "platform/wire/frames.h"

namespace zv {

// The one outcome of every attempt to connect.
struct ConnectionResult {
  bool success = false;
  std::string error;
};

// The link broke or stalled after connecting but before a room was joined, which ends the attempt.
// ConnectionLost follows.
struct SocketError {
  int error_code = -1;  // Outside the server's codes.
  std::string message;
};

struct ConnectionLost {
  std::string reason;
};

enum class ReportLevel { Info, Warning, Error };

struct LogReport {
  ReportLevel level;
  std::string message;
};

// A Command is an extension response: an answer or a push.
using ClientEvent = std::variant<ConnectionResult, LoggedIn, LoginRefused, RoomJoined, RoomRefused,
                                 Command, SocketError, ConnectionLost, LogReport>;

}  // namespace zv
