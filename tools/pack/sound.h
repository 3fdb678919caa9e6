#pragma once

#include "tools/pack/source.h"

namespace zv::pack {

// Renders a file in ABC notation to WAV: as a loop if it is named bgm_..., else as an effect.
void PackSound(const Path& output, const Paths& sources);

}  // namespace zv::pack
