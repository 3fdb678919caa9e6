/*
 * Tests the wire format at three levels: the `WireObject` tree of keyed values, the frames that
 * carry it, and LZMA-packed files. Encoded frames go back through a decoder, while bytes spelled
 * out by hand pin the layout, which a round trip alone would not. `DecodeThoroughly` serves as a
 * yardstick for unusual bodies. Bad frames must raise `WireError`, whereas a bad packed file
 * yields an empty optional.
 */
#include <gmock/gmock.h>

#include "platform/wire/frames.h"
#include "platform/wire/packed_file.h"

namespace zv {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

ServerFrame DecodeOne(const std::string& bytes) {
  ServerFrameDecoder decoder;
  decoder.Feed(bytes);
  // An incomplete frame makes `value` throw `std::bad_optional_access`, which the tests that
  // expect `WireError` count as a failure.
  return decoder.Next().value();
}

TEST(WireObject, NamesTheKeyThatIsMissingOrMistyped) {
  const WireObject object = WireObject().PutText("gold", "old").PutInt("gold", 5).PutLong("at", 6);
  // The later put replaced both value and type. An int may be read as a long, but a long is
  // refused as an int even when, like 6, it would fit.
  EXPECT_EQ(object.GetLong("gold"), 5);
  EXPECT_THAT([&] { object.GetInt("at"); }, ThrowsMessage<WireError>(HasSubstr("\"at\" is not")));
  EXPECT_THAT([&] { object.GetText("b"); },
              ThrowsMessage<WireError>(HasSubstr("\"b\" is missing")));
}

TEST(WireObject, RemovesOnlyTheNamedKeyAndCanBecomeItsOwnChild) {
  WireObject object = WireObject().PutObject("in", WireObject().PutInt("c", 1).PutInt("a", 2));
  // The new value lives inside the object being overwritten, so it must not be destroyed before it
  // has been taken over.
  object = object.GetObject("in");
  // The missing key sorts between the two present ones, where a search without a check for
  // equality would remove a neighbour.
  object.Remove("b");
  EXPECT_THAT(object.Keys(), testing::ElementsAre("a", "c"));
  object.Remove("a");
  EXPECT_THAT(object.Keys(), testing::ElementsAre("c"));
}

TEST(WireObject, DumpHidesPasswordsAtAnyDepth) {
  const WireObject account = WireObject().PutText("pwd", "secret").PutInt("uid", 7);
  EXPECT_EQ(WireObject(account).PutArray("all", {WireObject().PutObject("me", account)}).Dump(),
            "{all: [{me: {pwd: ***, uid: 7}}], pwd: ***, uid: 7}");
}

TEST(Frames, EveryValueSurvivesAStreamThatArrivesByteByByte) {
  WireObject params;
  // Zero, false and empty containers are included because they must come back as present keys, not
  // as missing ones.
  params.PutInt("zero", 0)
      .PutLong("long", -(1LL << 40))
      .PutText("text", "毛球")
      .PutBool("no", false);
  params.PutIntArray("ints", {-1, 2}).PutIntArray("no ints", {}).PutArray("no rows", {});
  params.PutObject("empty", {}).PutArray("rows", {params, {}});

  ClientFrameDecoder decoder;
  std::vector<ClientFrame> frames;
  for (const char byte :
       EncodeClientFrame(Command{"1", params}) + EncodeClientFrame(LogoutRequest{})) {
    decoder.Feed({&byte, 1});
    // One byte can complete one frame at most, so a single `Next` after it is enough.
    if (auto frame = decoder.Next()) frames.push_back(*frame);
  }
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(std::get<Command>(frames[0]).params, params);
  EXPECT_TRUE(std::holds_alternative<LogoutRequest>(frames[1]));
}

TEST(Frames, KeepTheAgreedBytes) {
  // The four length bytes, most significant first, hold 9: field 2 with 7 bytes, in which field 1
  // holds the 5 bytes of the name.
  EXPECT_EQ(EncodeClientFrame(JoinRoomRequest{"Lobby"}), "\0\0\0\x09\x12\x07\x0a\x05Lobby"s);
  // Field 1 holds 10, the zigzag form of 5.
  EXPECT_EQ(std::get<LoginRefused>(DecodeOne("\0\0\0\x04\x12\x02\x08\x0a"s)).error_code, 5);
}

TEST(Frames, MalformedTextIsRepairedBeforeItIsSent) {
  const auto bytes = EncodeServerFrame(Command{"main", WireObject().PutText("name", "a\xff")});
  EXPECT_EQ(std::get<Command>(DecodeOne(bytes)).params.GetText("name"), "a\uFFFD");
}

TEST(Frames, BadInputIsAnError) {
  WireObject deep;
  for (int level = 0; level < 60; ++level) deep = WireObject().PutObject("in", deep);
  // The first entry is a length of 0x400001, one more than 4 MiB, with no body: a decoder that
  // waited for the rest would not throw `WireError`.
  const std::pair<const char*, std::string> cases[] = {
      {"oversized, known from the length alone", "\0\x40\0\x01"s},
      {"no kind", "\0\0\0\0"s},
      {"garbage", "\0\0\0\x02\xff\xff"s},
      {"too deep", EncodeServerFrame(Command{"main", deep})},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(DecodeOne(bytes), WireError) << name;
}

// Protocol buffer fields, for bodies that no encoder of ours writes.
std::string Varint(std::uint64_t value) {
  std::string bytes;
  // The low seven bits go first, and a set high bit tells that more follow: 300 becomes 0xAC 0x02.
  for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
  return bytes + static_cast<char>(value);
}
std::string VarintField(int number, std::uint64_t value) {
  return Varint(number << 3) + Varint(value);
}
std::string Nested(int number, const std::string& bytes) {
  // Wire type 2 in the low three bits announces a length and then that many bytes; `VarintField`
  // leaves them at 0 for a plain varint.
  return Varint(number << 3 | 2) + Varint(bytes.size()) + bytes;
}
std::string Entry(const std::string& key, const std::string& value) {
  return Nested(1, Nested(1, key) + Nested(2, value));
}
std::string ServerCommand(const std::string& params) {
  return Nested(5, Nested(1, "main") + Nested(2, params));
}

TEST(Frames, UnusualBodiesReadAsTheGeneratedClassesReadThem) {
  const std::string one = VarintField(1, 2);  // int_value 1, zigzagged
  // An expectation that starts with a brace is the exact dump; other words just name the reason
  // for a refusal. A repeated key keeps its last value, the unknown fields 9 and 3 are skipped,
  // and an object split over two fields is merged.
  const std::pair<std::string, std::string> cases[] = {
      {Entry("a", one), "{a: 1}"},
      {Entry("b", VarintField(1, 4)) + Entry("a", one), "{a: 1, b: 2}"},
      {Entry("a", one) + Entry("a", VarintField(1, 4)), "{a: 2}"},
      {Entry("a", VarintField(9, 7) + one), "{a: 1}"},
      {Entry("a", Nested(5, VarintField(1, 2) + VarintField(1, 1))), "{a: [1, -1]}"},
      {Entry("a", Nested(6, Entry("x", one)) + Nested(6, Entry("y", one))), "{a: {x: 1, y: 1}}"},
      {Entry("a", one) + VarintField(3, 1), "{a: 1}"},
      {Entry("a", ""), "no kind"},
      {Entry("\xff", one), "malformed"},
      {Entry("a", one).substr(0, 4), "cut short"},
  };
  for (const auto& [params, expected] : cases) {
    const std::string body = ServerCommand(params);
    std::string read, thorough;
    try {
      // One byte is enough for the length, because these bodies stay far below 256 bytes.
      read =
          std::get<Command>(DecodeOne(std::string(3, '\0') + static_cast<char>(body.size()) + body))
              .params.Dump();
    } catch (const WireError&) {
      read = "refused";
    }
    try {
      thorough = std::get<Command>(DecodeThoroughly<ServerFrame>(body)).params.Dump();
    } catch (const WireError&) {
      thorough = "refused";
    }
    EXPECT_EQ(read, thorough) << expected;
    EXPECT_EQ(read.front() == '{' ? read : "refused",
              expected.front() == '{' ? expected : "refused");
  }
}

TEST(PackedFile, ReadsKnownAndUnknownSizes) {
  for (const std::string& text : {""s, std::string(100'000, 'a') + "end"}) {
    std::string packed = PackLzma(text);
    // Byte 5 starts the eight-byte size, lowest byte first: 100,003 is 0x186A3, so 0xA3 stands
    // here.
    EXPECT_EQ(packed[5], static_cast<char>(text.size()));
    EXPECT_EQ(UnpackLzma(packed), text);
    // Eight 0xff bytes mean an unknown size. `replace` changes `packed` itself, so this check
    // comes last.
    EXPECT_EQ(UnpackLzma(packed.replace(5, 8, 8, '\xff')), text);
  }
}

TEST(PackedFile, RefusesDamagedAndHostileFiles) {
  const std::string packed = PackLzma(R"([{"ID":1},{"ID":2},{"ID":3}])");
  // The dictionary size in bytes 1 to 4, lowest first, becomes 0x40000000, which is 1 GiB. The
  // last entry exceeds the limit by a single byte.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"an error page", "<html>404 Not Found</html>"},
      {"cut short", packed.substr(0, packed.size() / 2)},
      {"a huge dictionary", std::string(packed).replace(1, 4, "\0\0\0\x40"s)},
      {"too large", PackLzma(std::string(kMaxUnpackedSize + 1, ' '))},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(UnpackLzma(bytes).has_value()) << name;
}

}  // namespace
}  // namespace zv
