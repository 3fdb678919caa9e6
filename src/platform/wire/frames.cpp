/*
 * Turns frames into bytes and back: a four-byte length, highest byte first, then a protobuf body.
 * Encoding fills a generated message, with the Write overloads for commands, and puts its size in
 * front. Decoding collects bytes in FrameDecoder, cuts out a whole body and tries the Quick
 * functions on it. These throw Unusual to give up, and the same body is then read from its start
 * by the generated classes and the Read overloads.
 */
#include "platform/wire/frames.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include <google/protobuf/stubs/common.h>

#include "platform/base/overloaded.h"
#include "platform/base/utf8.h"
#include "platform/wire/key_order.h"
#include "wire.pb.h"

namespace zv {
namespace {

constexpr std::size_t kHeaderSize = 4;

// Used in both directions on the body's size alone, without the header. A body of exactly
// kMaxFrameSize, 4194304 bytes, still passes.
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
                     // mutable_ints() picks the kind even when there is nothing to add, so an
                     // empty vector arrives as an empty vector and not as a value of no kind,
                     // which Read refuses. The object and array cases below rely on the same
                     // effect.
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
  // Calling mutable_params() marks the field as present even for an object without keys.
  // QuickCommand counts on that: a command that ends after its name is left to the parser.
  Write(command.params, *out.mutable_params());
}

std::string WithLength(const google::protobuf::MessageLite& message) {
  const std::size_t size = message.ByteSizeLong();
  // Checked before anything is serialized, so an oversized message costs no buffer.
  CheckSize(size);
  std::string bytes;
  // Counts i from 3 down to 0, so the highest byte goes first: a size of 300 is written as 00 00
  // 01 2C. Next reads it back in the same order.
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
      // Also reached when the sender set no kind at all.
      throw WireError("Value of no known kind");
  }
}

WireObject Read(const wire::Object& object) {
  // In key order each field is appended; otherwise a frame of many keys would take quadratic time.
  std::vector<std::pair<std::string_view, const wire::Value*>> fields;
  // The views and pointers borrow from the generated map, which stays unchanged while they are in
  // use. Map keys are unique, so the sort below never has to compare the pointers.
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
  // The parser takes an int for the size. A body that comes from Next has passed CheckSize, so the
  // cast keeps its value.
  if (!message.ParseFromArray(body.data(), static_cast<int>(body.size()))) {
    throw WireError("Malformed frame");
  }
  return message;
}

// The quick reading below takes the plain encoding that every encoder writes, straight into our
// types. Whatever else is valid (unknown fields, repeated or merged fields, odd lengths) or not
// goes through the generated classes, which decide as before.
struct Unusual {};

constexpr int kVarint = 0;
constexpr int kLengthDelimited = 2;
// Below the parser's own limit of 100, so that near it the parser decides.
constexpr int kQuickDepth = 90;

// A cursor over bytes it does not own, so the frame's buffer must outlive it and each view it
// returns. A read moves it forward, and a copy moves on independently. After a throw its position
// means nothing, which is harmless because the whole quick attempt is dropped.
class QuickReader {
 public:
  // Each varint byte carries 7 bits. Two bytes hold tags up to 16383, four hold sizes up to
  // 268435455, well over kMaxFrameSize, and nine hold 63 bits. A long whose zigzag form needs the
  // 64th bit takes ten bytes and is left to the parser.
  static constexpr int kTagBytes = 2;
  static constexpr int kSizeBytes = 4;
  static constexpr int kValueBytes = 9;

  QuickReader(std::string_view bytes, int depth) : rest_(bytes), depth_(depth) {
    // Message() adds one for each level, so this check bounds the recursion of all the Quick
    // functions.
    if (depth_ > kQuickDepth) throw Unusual{};
  }

  bool AtEnd() const { return rest_.empty(); }

  // The field's number times 8 plus its wire type.
  std::uint32_t Tag() {
    const std::uint64_t tag = Varint(kTagBytes);
    if (tag == 0) throw Unusual{};
    return static_cast<std::uint32_t>(tag);
  }

  // Fewer bytes than the parser allows, in every case.
  std::uint64_t Varint(int most_bytes = kValueBytes) {
    // The lowest seven bits come first, and a byte below 0x80 ends the number. AC 02 gives 0x2C =
    // 44, then 2 << 7 = 256, together 300. Running out of bytes, or reaching most_bytes without an
    // end, throws.
    std::uint64_t value = 0;
    for (int shift = 0; shift < 7 * most_bytes; shift += 7) {
      if (rest_.empty()) throw Unusual{};
      const auto byte = static_cast<std::uint8_t>(rest_.front());
      rest_.remove_prefix(1);
      value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      if (byte < 0x80) return value;
    }
    throw Unusual{};
  }

  std::string_view Bytes() {
    const std::uint64_t size = Varint(kSizeBytes);
    // Must come before substr, which would quietly shorten a field that claims more bytes than are
    // left.
    if (size > rest_.size()) throw Unusual{};
    const std::string_view bytes = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return bytes;
  }

  std::string_view Text() {
    const std::string_view bytes = Bytes();
    // Plain ASCII is valid UTF-8 by definition, so the full check runs only for text with a high
    // byte in it.
    const bool ascii =
        std::ranges::all_of(bytes, [](char c) { return static_cast<std::uint8_t>(c) < 0x80; });
    if (!ascii && !google::protobuf::internal::IsStructurallyValidUTF8(
                      bytes.data(), static_cast<int>(bytes.size()))) {
      throw Unusual{};
    }
    return bytes;
  }

  // Moves this reader past the nested message and hands out one that ends where the message ends,
  // so a wrong length inside cannot run into the fields that follow.
  QuickReader Message() { return {Bytes(), depth_ + 1}; }

 private:
  std::string_view rest_;
  int depth_;
};

// TagOf(2, kLengthDelimited) is 2 * 8 + 2 = 18. It is constexpr so that it can serve as a case
// label in QuickKind.
constexpr std::uint32_t TagOf(int field, int wire_type) {
  return static_cast<std::uint32_t>(field << 3 | wire_type);
}

// Signed numbers are sent with the sign in the lowest bit, which keeps small negative ones short.
// 4 becomes 2; 3 becomes 1 with all bits flipped, which is -2. Bits above the 32nd are dropped
// first.
std::int32_t ZigZag32(std::uint64_t varint) {
  const auto bits = static_cast<std::uint32_t>(varint);
  return static_cast<std::int32_t>(bits >> 1 ^ (0u - (bits & 1)));
}

std::int64_t ZigZag64(std::uint64_t varint) {
  return static_cast<std::int64_t>(varint >> 1 ^ (0 - (varint & 1)));
}

// The map entries of the objects being read, each object's after those of the objects that hold
// it: one vector for the frame instead of one for each object.
struct Entry {
  std::string_view key;
  QuickReader value;
};
using Entries = std::vector<Entry>;

WireObject QuickObject(QuickReader reader, Entries& entries);

std::vector<int> QuickInts(QuickReader reader) {
  std::vector<int> items;
  while (!reader.AtEnd()) {
    // A second run finds items filled and throws, so only a single packed run is read here. A
    // message with no run at all gives an empty vector.
    if (reader.Tag() != TagOf(1, kLengthDelimited) || !items.empty()) throw Unusual{};
    // Depth 0 will do, because a run holds only numbers and opens no further messages.
    QuickReader packed(reader.Bytes(), 0);
    while (!packed.AtEnd()) items.push_back(ZigZag32(packed.Varint()));
    if (items.empty()) throw Unusual{};  // An empty run is unusual: the encoder leaves it out.
  }
  return items;
}

WireArray QuickArray(QuickReader reader, Entries& entries) {
  WireArray items;
  while (!reader.AtEnd()) {
    if (reader.Tag() != TagOf(1, kLengthDelimited)) throw Unusual{};
    items.push_back(QuickObject(reader.Message(), entries));
  }
  return items;
}

// Takes the reader by reference, so that QuickValue can see afterwards whether a second field
// follows the first.
WireObject::Value QuickKind(QuickReader& reader, Entries& entries) {
  switch (reader.Tag()) {
    case TagOf(1, kVarint):
      return ZigZag32(reader.Varint());
    case TagOf(2, kVarint):
      return ZigZag64(reader.Varint());
    case TagOf(3, kLengthDelimited):
      // Copied, because the view points into the frame's buffer and the result has to outlive it.
      return std::string(reader.Text());
    case TagOf(4, kVarint):
      return reader.Varint() != 0;
    case TagOf(5, kLengthDelimited):
      return QuickInts(reader.Message());
    case TagOf(6, kLengthDelimited):
      return QuickObject(reader.Message(), entries);
    case TagOf(7, kLengthDelimited):
      return QuickArray(reader.Message(), entries);
    default:
      throw Unusual{};
  }
}

// Of exactly one kind.
WireObject::Value QuickValue(QuickReader reader, Entries& entries) {
  if (reader.AtEnd()) throw Unusual{};
  WireObject::Value value = QuickKind(reader, entries);
  if (!reader.AtEnd()) throw Unusual{};
  return value;
}

// Works in two passes: the first collects this object's entries without reading their values, the
// second reads the values in key order. If the caller already has 3 entries in the vector, this
// object's begin at index 3, and the vector is back to 3 entries on return. After a throw nothing
// is restored, as QuickCommand's vector goes away too.
WireObject QuickObject(QuickReader reader, Entries& entries) {
  const std::size_t first = entries.size();
  while (!reader.AtEnd()) {
    if (reader.Tag() != TagOf(1, kLengthDelimited)) throw Unusual{};
    QuickReader entry = reader.Message();
    // An entry must have its key as field 1 and then its value as field 2, with nothing after. The
    // parser also accepts them swapped or left out, so those cases go to it.
    if (entry.AtEnd() || entry.Tag() != TagOf(1, kLengthDelimited)) throw Unusual{};
    const std::string_view key = entry.Text();
    if (entry.AtEnd() || entry.Tag() != TagOf(2, kLengthDelimited)) throw Unusual{};
    entries.push_back({key, entry.Message()});
    if (!entry.AtEnd()) throw Unusual{};
  }
  // Maps are written in no particular order: the entries are sorted before a value is read.
  const auto own = entries.begin() + static_cast<std::ptrdiff_t>(first);
  std::ranges::sort(own, entries.end(), KeyBefore, &Entry::key);
  // Equal keys are neighbours once sorted. The parser lets the last one sent win, but the sort
  // does not keep the order of equal keys, so it can't be told here which that was.
  if (std::ranges::adjacent_find(own, entries.end(), SameKey, &Entry::key) != entries.end()) {
    throw Unusual{};
  }
  WireObject object;
  object.Reserve(entries.size() - first);
  // By place and by copy: the objects inside add their entries after these, and take them away.
  for (std::size_t i = first; i < entries.size(); ++i) {
    const Entry entry = entries[i];
    // Keys arrive in ascending order without repeats, so Put appends each one without a search.
    object.Put(entry.key, QuickValue(entry.value, entries));
  }
  // The loop of an enclosing object compares against entries.size() and needs the vector as it
  // was. The capacity stays for the next object. resize() won't do, since an Entry has no default
  // constructor.
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end());
  return object;
}

Command QuickCommand(QuickReader reader) {
  Command command;
  if (reader.AtEnd() || reader.Tag() != TagOf(1, kLengthDelimited)) throw Unusual{};
  command.cmd = reader.Text();
  // An encoder leaves out what is empty.
  if (command.cmd.empty() || reader.AtEnd()) throw Unusual{};
  if (reader.Tag() != TagOf(2, kLengthDelimited)) throw Unusual{};
  Entries entries;
  command.params = QuickObject(reader.Message(), entries);
  if (!reader.AtEnd()) throw Unusual{};
  return command;
}

// Only a command is common enough to need it.
template <class Frame>
std::optional<Frame> QuickDecode(std::string_view body, int command_field) try {
  QuickReader reader(body, 0);
  // Other kinds of frame leave here without an exception, so a login does not pay for a throw.
  if (reader.AtEnd() || reader.Tag() != TagOf(command_field, kLengthDelimited)) return {};
  Command command = QuickCommand(reader.Message());
  if (!reader.AtEnd()) return {};
  return command;
} catch (const Unusual&) {
  // Nothing half-read survives: the command and its entries were locals and the body was only
  // viewed, so the parser starts afresh.
  return {};
}

}  // namespace

template <>
ClientFrame DecodeThoroughly(std::string_view body) {
  const auto frame = Parse<wire::ClientFrame>(body);
  // An empty body has no kind either, so it ends in a WireError and not in a default frame.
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
ServerFrame DecodeThoroughly(std::string_view body) {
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

namespace {

template <class Frame>
Frame Decode(std::string_view body) {
  // The command has a field number of its own in each direction, so the number is chosen by the
  // type of frame.
  constexpr int kCommandField = std::is_same_v<Frame, ServerFrame>
                                    ? int{wire::ServerFrame::kCommandFieldNumber}
                                    : int{wire::ClientFrame::kCommandFieldNumber};
  if (auto quick = QuickDecode<Frame>(body, kCommandField)) return *std::move(quick);
  return DecodeThoroughly<Frame>(body);
}

}  // namespace

// The mutable_ calls choose the frame's kind, even where each field is empty or, as for a logout,
// nothing is filled in. Without the call the receiver would find no kind and throw.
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
  // Read frames are dropped here and not in Next, so draining many of them moves the remaining
  // bytes once. With 120 bytes held and two frames of 50 read, 100 are erased and 20 stay;
  // consumed_ returns to 0 to match.
  buffer_.erase(0, std::exchange(consumed_, 0));
  buffer_ += bytes;
}

template <class Frame>
std::optional<Frame> FrameDecoder<Frame>::Next() {
  const std::string_view rest = std::string_view(buffer_).substr(consumed_);
  if (rest.size() < kHeaderSize) return std::nullopt;
  std::size_t size = 0;
  // The bytes are taken as unsigned: a signed byte of 0x80 or more would be negative and set all
  // the higher bits of size.
  for (const unsigned char byte : rest.substr(0, kHeaderSize)) size = size << 8 | byte;
  // Done as soon as the header is there, so an oversized frame is refused without waiting for its
  // body to pile up in the buffer.
  CheckSize(size);
  if (rest.size() < kHeaderSize + size) return std::nullopt;
  Frame frame = Decode<Frame>(rest.substr(kHeaderSize, size));
  // Moves on only after a successful decode. If Decode throws, the same frame is still next.
  consumed_ += kHeaderSize + size;
  return frame;
}

// The member functions are defined in this source file, so a decoder for another type of frame
// needs its own line here to link.
template class FrameDecoder<ClientFrame>;
template class FrameDecoder<ServerFrame>;

}  // namespace zv
