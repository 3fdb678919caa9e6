#pragma once

#include "data/rows/item_data.h"

namespace zv {

class WireObject;

// One stack of the bag. A used-up stack stays in the bag.
struct ItemUnit {
  explicit ItemUnit(const WireObject& data);
  void SetServerData(const WireObject& data) { *this = ItemUnit(data); }

  const ItemData& GetData() const;
  void AddAmonut(int change) { amount += change; }
  bool IsUsedUp() const { return amount <= 0; }

  bool IsComsuitable() const;
  bool IsBed() const { return IsDecorationFor(DecorationUse::kBed); }
  bool IsToilet() const { return IsDecorationFor(DecorationUse::kToilet); }
  bool IsOther() const { return !IsComsuitable() && !IsBed() && !IsToilet(); }

  int data_id;  // The item.
  int amount;

 private:
  bool IsDecorationFor(int use) const;
};

}  // namespace zv
