#pragma once

#include "platform/wire/wire_object.h"

namespace zv {

// An entry of the collection book.
struct NubiRecord {
  explicit NubiRecord(const WireObject& data)
      : nubi_id(data.GetInt("nubi_id")), get_count(data.GetInt("get_count")) {}
  explicit NubiRecord(int species_id) : nubi_id(species_id) {}

  int nubi_id;
  int get_count = 1;
};

}  // namespace zv
