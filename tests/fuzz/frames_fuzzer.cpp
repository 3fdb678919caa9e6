/*
 * Feeds arbitrary bytes to the frame decoders of both directions. Fuzz uses the input once as a
 * raw stream and once as the body of a frame with a correct length, so that mutations also get
 * past the length check. Decode tests splitting and a round trip, and Compare sets two ways of
 * decoding against each other. A WireError is a normal outcome, while a broken Require aborts.
 */
#include "fuzzer.h"
#include "platform/wire/frames.h"

namespace zv {
namespace {

std::string WithLength(std::string_view body) {
  std::string stream;
  // Writes four bytes, highest first: a body of 300 bytes gets 0, 0, 1, 44.
  for (int shift = 24; shift >= 0; shift -= 8) stream += static_cast<char>(body.size() >> shift);
  return stream.append(body);
}

template <class Frame>
void Decode(std::string_view stream, std::string (*encode)(const Frame&)) try {
  FrameDecoder<Frame> decoder;
  // Fed in two halves, so that a frame often begins in one piece and ends in the next.
  for (const std::string_view piece :
       {stream.substr(0, stream.size() / 2), stream.substr(stream.size() / 2)}) {
    decoder.Feed(piece);
    while (const std::optional<Frame> frame = decoder.Next()) {
      const auto* command = std::get_if<Command>(&*frame);
      if (!command) continue;
      command->params.Dump();
      FrameDecoder<Frame> again;
      again.Feed(encode(*frame));
      // Encoding and decoding again must give equal parameters. If no frame comes back, value()
      // throws an exception that is not caught here, and the run fails.
      Require(std::get<Command>(again.Next().value()).params == command->params);
    }
  }
} catch (const WireError&) {
}

// The quick reading must agree with the generated classes on every body: the same frame, or both
// refuse it.
template <class Frame>
void Compare(std::string_view body) {
  std::optional<Frame> quick, thorough;
  try {
    FrameDecoder<Frame> decoder;
    decoder.Feed(WithLength(body));
    quick = decoder.Next();
  } catch (const WireError&) {
  }
  try {
    thorough = DecodeThoroughly<Frame>(body);
  } catch (const WireError&) {
  }
  Require(quick.has_value() == thorough.has_value());
  if (!quick) return;
  const auto* command = std::get_if<Command>(&*quick);
  const auto* expected = std::get_if<Command>(&*thorough);
  // Both must agree on whether the frame is a command; other kinds are not compared further.
  Require((command == nullptr) == (expected == nullptr));
  if (command) Require(command->cmd == expected->cmd && command->params == expected->params);
}

}  // namespace

void Fuzz(std::string_view input) {
  for (const std::string& stream : {std::string(input), WithLength(input)}) {
    Decode(stream, EncodeServerFrame);
    Decode(stream, EncodeClientFrame);
  }
  if (input.size() <= kMaxFrameSize) {
    Compare<ServerFrame>(input);
    Compare<ClientFrame>(input);
  }
}

}  // namespace zv
