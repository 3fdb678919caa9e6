#pragma once

#include <vector>

#include "data/rows/string_table_data.h"
#include "tools/pack/source.h"

namespace zv::pack {

// Fails unless each text is there in every language, with the same placeholders.
std::vector<StringTableData> ReadTexts(const Paths& sources);

}  // namespace zv::pack
