#pragma once

#include <memory>
#include <string>

#include "data/rows/item_data.h"

namespace zv {

class WireObject;

// One placed decoration.
struct DecorateUnit : std::enable_shared_from_this<DecorateUnit> {
  explicit DecorateUnit(const WireObject& data);

  const ItemData& GetData() const;
  std::string GetName() const;
  // Asks the server to move it, unless `subhome_id` is 0 or its home already. The pending answer
  // shares this record, so a shared pointer must own it.
  void AutoAddToSubHome(int subhome_id);

  int id;
  int item_id;
  int x;  // In hundredths of a local unit.
  int y;
  int pocket_index;          // Its home: 0 for the main home, else a sub-home's id.
  int cache_subhome_id = 0;  // Where the last automatic move was to.

 private:
  void OnPutDecorate(const WireObject& answer);
};

}  // namespace zv
