#include "platform/wire/frames.h"

#include <algorithm>
#include <utility>

#include "platform/base/overloaded.h"
#include "platform/base/utf8.h"
#include "wire.pb.h"

namespace zv {
namespace {

constexpr std::size_t kHeaderSize = 4;

void CheckSize(std::size_t size) {
  if (size > kMaxFrameSize) throw WireError("Frame of " + std::to_string(size) + " bytes");
}

// Every text is repaired on its way out: the peer would hang up on malformed UTF-8.
void Write(const WireObject& object, wire::Object& out) {
  for (const auto& [key, value] : object.Fields()) {
    wire::Value& field = (*out.mutable_fields())[Utf8::Repair(key)];
    std::visit(Overloaded{
                   [&](int number) { field.set_int_value(number); },
                   [&](std::int64_t number) { field.set_long_value(number); },
                   [&](const std::string& text) { field.set_text(Utf8::Repair(text)); },
                   [&](bool flag) { field.set_flag(flag); },
                   [&](const std::vector<int>& ints) {
                     field.mutable_ints()->mutable_items()->Add(ints.begin(), ints.end());
                   },
                   [&](const WireObject& child) { Write(child, *field.mutable_object()); },
                   [&](const WireArray& items) {
                     wire::Array& array = *field.mutable_array();
                     for (const WireObject& item : items) Write(item, *array.add_items());
                   },
               },
               value);
  }
}

void Write(const Command& command, wire::Command& out) {
  out.set_cmd(Utf8::Repair(command.cmd));
  Write(command.params, *out.mutable_params());
}

std::string WithLength(const google::protobuf::MessageLite& message) {
  const std::size_t size = message.ByteSizeLong();
  CheckSize(size);
  std::string bytes;
  for (std::size_t i = kHeaderSize; i-- > 0;) bytes += static_cast<char>(size >> (8 * i));
  message.AppendToString(&bytes);
  return bytes;
}

WireObject Read(const wire::Object& object);

WireObject::Value Read(const wire::Value& value) {
  switch (value.kind_case()) {
    case wire::Value::kIntValue:
      return value.int_value();
    case wire::Value::kLongValue:
      return value.long_value();
    case wire::Value::kText:
      return value.text();
    case wire::Value::kFlag:
      return value.flag();
    case wire::Value::kInts:
      return std::vector<int>(value.ints().items().begin(), value.ints().items().end());
    case wire::Value::kObject:
      return Read(value.object());
    case wire::Value::kArray: {
      WireArray items;
      for (const wire::Object& item : value.array().items()) items.push_back(Read(item));
      return items;
    }
    default:
      throw WireError("Value of no known kind");
  }
}

WireObject Read(const wire::Object& object) {
  // In key order each field is appended; otherwise a frame of many keys would take quadratic time.
  std::vector<std::pair<std::string_view, const wire::Value*>> fields;
  for (const auto& field : object.fields()) fields.emplace_back(field.first, &field.second);
  std::ranges::sort(fields);
  WireObject result;
  for (const auto& [key, value] : fields) result.Put(key, Read(*value));
  return result;
}

Command Read(const wire::Command& command) {
  return {command.cmd(), Read(command.params())};
}

// The parser's own recursion limit refuses deep nesting, which also bounds Read.
template <class Message>
Message Parse(std::string_view body) {
  Message message;
  if (!message.ParseFromArray(body.data(), static_cast<int>(body.size()))) {
    throw WireError("Malformed frame");
  }
  return message;
}

template <class Frame>
Frame Decode(std::string_view body);

template <>
ClientFrame Decode(std::string_view body) {
  const auto frame = Parse<wire::ClientFrame>(body);
  switch (frame.kind_case()) {
    case wire::ClientFrame::kLogin:
      return LoginRequest{frame.login().zone(), frame.login().user(), frame.login().password()};
    case wire::ClientFrame::kJoinRoom:
      return JoinRoomRequest{frame.join_room().room()};
    case wire::ClientFrame::kCommand:
      return Read(frame.command());
    case wire::ClientFrame::kLogout:
      return LogoutRequest{};
    default:
      throw WireError("Client frame of no known kind");
  }
}

template <>
ServerFrame Decode(std::string_view body) {
  const auto frame = Parse<wire::ServerFrame>(body);
  switch (frame.kind_case()) {
    case wire::ServerFrame::kLoggedIn:
      return LoggedIn{frame.logged_in().name()};
    case wire::ServerFrame::kLoginRefused:
      return LoginRefused{frame.login_refused().error_code()};
    case wire::ServerFrame::kRoomJoined:
      return RoomJoined{frame.room_joined().name()};
    case wire::ServerFrame::kRoomRefused:
      return RoomRefused{frame.room_refused().error_code()};
    case wire::ServerFrame::kCommand:
      return Read(frame.command());
    default:
      throw WireError("Server frame of no known kind");
  }
}

}  // namespace

std::string EncodeClientFrame(const ClientFrame& frame) {
  wire::ClientFrame out;
  std::visit(Overloaded{
                 [&](const LoginRequest& login) {
                   out.mutable_login()->set_zone(Utf8::Repair(login.zone));
                   out.mutable_login()->set_user(Utf8::Repair(login.user));
                   out.mutable_login()->set_password(Utf8::Repair(login.password));
                 },
                 [&](const JoinRoomRequest& join) {
                   out.mutable_join_room()->set_room(Utf8::Repair(join.room));
                 },
                 [&](const Command& command) { Write(command, *out.mutable_command()); },
                 [&](const LogoutRequest&) { out.mutable_logout(); },
             },
             frame);
  return WithLength(out);
}

std::string EncodeServerFrame(const ServerFrame& frame) {
  wire::ServerFrame out;
  std::visit(
      Overloaded{
          [&](const LoggedIn& f) { out.mutable_logged_in()->set_name(Utf8::Repair(f.user)); },
          [&](const LoginRefused& f) { out.mutable_login_refused()->set_error_code(f.error_code); },
          [&](const RoomJoined& f) { out.mutable_room_joined()->set_name(Utf8::Repair(f.room)); },
          [&](const RoomRefused& f) { out.mutable_room_refused()->set_error_code(f.error_code); },
          [&](const Command& command) { Write(command, *out.mutable_command()); },
      },
      frame);
  return WithLength(out);
}

template <class Frame>
void FrameDecoder<Frame>::Feed(std::string_view bytes) {
  buffer_.erase(0, std::exchange(consumed_, 0));
  buffer_ += bytes;
}

template <class Frame>
std::optional<Frame> FrameDecoder<Frame>::Next() {
  const std::string_view rest = std::string_view(buffer_).substr(consumed_);
  if (rest.size() < kHeaderSize) return std::nullopt;
  std::size_t size = 0;
  for (const unsigned char byte : rest.substr(0, kHeaderSize)) size = size << 8 | byte;
  CheckSize(size);
  if (rest.size() < kHeaderSize + size) return std::nullopt;
  Frame frame = Decode<Frame>(rest.substr(kHeaderSize, size));
  consumed_ += kHeaderSize + size;
  return frame;
}

template class FrameDecoder<ClientFrame>;
template class FrameDecoder<ServerFrame>;

}  // namespace zv
