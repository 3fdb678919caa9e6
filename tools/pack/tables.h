#pragma once

#include "tools/pack/source.h"

namespace zv::pack {

// Packs the table that `output` is named after.
void PackTable(const Path& output, const Paths& sources);
// Packs the texts, and lists their ids beside them in a file ending in .ids.
void PackStrings(const Path& output, const Paths& sources);

}  // namespace zv::pack
