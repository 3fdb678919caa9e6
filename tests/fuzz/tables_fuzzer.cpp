#include "data/rows/dialogue_data.h"
#include "data/rows/item_data.h"
#include "data/rows/string_table_data.h"
#include "data/table_reader.h"
#include "fuzzer.h"
#include "platform/wire/packed_file.h"

namespace zv {
namespace {

// Between them these rows have every type of field.
void Bind(std::string_view text) {
  TableReader::LoadData<ItemData>(text);
  TableReader::LoadData<DialogueData>(text);
  TableReader::LoadData<StringTableData>(text);
}

// Lets the fuzzer into the stream itself: usual properties, a small dictionary, no stated size.
constexpr std::string_view kPackedHeader("\x5d\0\0\1\0\xff\xff\xff\xff\xff\xff\xff\xff\0", 14);

}  // namespace

void Fuzz(std::string_view input) {
  Bind(input);
  for (const std::string& packed : {std::string(input), std::string(kPackedHeader).append(input)}) {
    if (const auto text = UnpackLzma(packed)) Bind(*text);
  }
}

}  // namespace zv
