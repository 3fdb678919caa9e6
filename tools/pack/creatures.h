#pragma once

#include "tools/pack/source.h"

namespace zv::pack {

// Packs the creature atlas that `output` is named after. The source figures.tsv lists the figures
// and its folder holds what they are made of; sources outside that folder are ordinary sprites.
void PackCreatures(const Path& output, const Paths& sources);

}  // namespace zv::pack
