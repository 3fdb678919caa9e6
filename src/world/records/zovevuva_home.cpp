/*
 * Replaces all three dropping counts with the answer's, adding nothing to the old ones.
 */
#include "world/records/zovevuva_home.h"

#include "platform/wire/wire_object.h"

namespace zv {

void ZovevuvaHome::SetValue(const WireObject& data) {
  *this = {data.GetInt("poo_normal"), data.GetInt("poo_gold"), data.GetInt("poo_rainbow")};
}

}  // namespace zv
