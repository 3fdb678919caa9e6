#pragma once

#include <string_view>

namespace zv::pack {

// How long the notes and rests of a MIDI file from abc2midi last, at its one tempo.
double MidiSeconds(std::string_view midi);

}  // namespace zv::pack
