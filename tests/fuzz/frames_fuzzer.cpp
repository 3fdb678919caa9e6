#include "fuzzer.h"
#include "platform/wire/frames.h"

namespace zv {
namespace {

template <class Frame>
void Decode(std::string_view stream, std::string (*encode)(const Frame&)) try {
  FrameDecoder<Frame> decoder;
  for (const std::string_view piece :
       {stream.substr(0, stream.size() / 2), stream.substr(stream.size() / 2)}) {
    decoder.Feed(piece);
    while (const std::optional<Frame> frame = decoder.Next()) {
      const auto* command = std::get_if<Command>(&*frame);
      if (!command) continue;
      command->params.Dump();
      FrameDecoder<Frame> again;
      again.Feed(encode(*frame));
      Require(std::get<Command>(again.Next().value()).params == command->params);
    }
  }
} catch (const WireError&) {
}

std::string WithLength(std::string_view body) {
  std::string stream;
  for (int shift = 24; shift >= 0; shift -= 8) stream += static_cast<char>(body.size() >> shift);
  return stream.append(body);
}

}  // namespace

void Fuzz(std::string_view input) {
  for (const std::string& stream : {std::string(input), WithLength(input)}) {
    Decode(stream, EncodeServerFrame);
    Decode(stream, EncodeClientFrame);
  }
}

}  // namespace zv
