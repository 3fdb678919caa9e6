#pragma once

#include "tools/pack/source.h"

namespace zv::pack {

// Checks that whatever a row names exists, then writes the empty file `output`. That lies at the
// top of the packed content; `sources` are the tables' sources and all packed files.
void CheckReferences(const Path& output, const Paths& sources);

}  // namespace zv::pack
