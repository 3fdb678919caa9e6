#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/wire/wire_object.h"

namespace zv {

inline constexpr std::size_t kMaxFrameSize = 4 << 20;

// A request, an answer or a push.
struct Command {
  std::string cmd;
  WireObject params;
};

struct LoginRequest {
  std::string zone;
  std::string user;  // Empty for a guest.
  std::string password;
};
struct JoinRoomRequest {
  std::string room;
};
struct LogoutRequest {};

using ClientFrame = std::variant<LoginRequest, JoinRoomRequest, Command, LogoutRequest>;

struct LoggedIn {
  std::string user;
};
struct LoginRefused {
  int error_code = 0;
};
struct RoomJoined {
  std::string room;
};
struct RoomRefused {
  int error_code = 0;
};

using ServerFrame = std::variant<LoggedIn, LoginRefused, RoomJoined, RoomRefused, Command>;

// The bytes to send, length first. Both throw WireError for a frame over kMaxFrameSize.
std::string EncodeClientFrame(const ClientFrame& frame);
std::string EncodeServerFrame(const ServerFrame& frame);

// One frame's body, read by the generated classes alone: what the decoder does with anything
// unusual, and what tests hold its quicker reading to. Throws as Next does.
template <class Frame>
Frame DecodeThoroughly(std::string_view body);

// Cuts a byte stream into frames. Drained after every Feed, it holds little more than one frame.
template <class Frame>
class FrameDecoder {
 public:
  void Feed(std::string_view bytes);
  // None until a frame is whole. Throws WireError for a malformed, oversized or too deeply nested
  // frame, after which the stream is of no further use.
  std::optional<Frame> Next();

 private:
  std::string buffer_;
  std::size_t consumed_ = 0;
};

using ClientFrameDecoder = FrameDecoder<ClientFrame>;
using ServerFrameDecoder = FrameDecoder<ServerFrame>;

}  // namespace zv
