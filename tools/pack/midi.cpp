#include "tools/pack/midi.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace zv::pack {
namespace {

constexpr int kMetaEvent = 0xff;
constexpr int kTempo = 0x51;
constexpr int kProgramChange = 0xc0;
constexpr int kChannelPressure = 0xd0;

// Throws std::out_of_range past the end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return bytes_.empty(); }

  Reader Take(std::size_t size) {
    const Reader start(bytes_.substr(0, size));
    bytes_ = bytes_.substr(size);
    return start;
  }

  int Fixed(int size) {
    int value = 0;
    for (unsigned char byte : Take(size).bytes_) value = value << 8 | byte;
    return value;
  }

  int Variable() {
    for (int value = 0;;) {
      const int byte = Fixed(1);
      value = value << 7 | (byte & 0x7f);
      if (byte < 0x80) return value;
    }
  }

  Reader Chunk() {
    Take(4);  // Its name.
    return Take(Fixed(4));
  }

 private:
  std::string_view bytes_;
};

// abc2midi writes neither running status nor system-exclusive events.
int TrackTicks(Reader track, int& microseconds_per_quarter) {
  int ticks = 0;
  while (!track.AtEnd()) {
    ticks += track.Variable();
    const int status = track.Fixed(1);
    if (status == kMetaEvent) {
      const int type = track.Fixed(1);
      Reader data = track.Take(track.Variable());
      if (type == kTempo) microseconds_per_quarter = data.Fixed(3);
    } else {
      const int kind = status & 0xf0;
      track.Take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
    }
  }
  return ticks;
}

}  // namespace

double MidiSeconds(std::string_view midi) {
  Reader file(midi);
  Reader header = file.Chunk();
  header.Take(4);  // Format and number of tracks.
  const int ticks_per_quarter = header.Fixed(2);
  // Fewer would leave no sixteenth to round the length to.
  if (ticks_per_quarter < 4) throw std::out_of_range("MIDI with fewer than 4 ticks a quarter");

  int microseconds_per_quarter = 0;
  int ticks = 0;
  while (!file.AtEnd()) ticks = std::max(ticks, TrackTicks(file.Chunk(), microseconds_per_quarter));
  // abc2midi ends each track a few ticks late, which would make a loop stumble.
  ticks -= ticks % (ticks_per_quarter / 4);
  return 1e-6 * microseconds_per_quarter * ticks / ticks_per_quarter;
}

}  // namespace zv::pack
