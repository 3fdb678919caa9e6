#pragma once

#include <memory>
#include <vector>

#include "world/records/nubi_unit.h"

namespace zv {

using NubiList = std::vector<std::shared_ptr<NubiUnit>>;

// The player's creatures of all homes, in the order of their arrival.
class NubiManager {
 public:
  // A known creature stays the same record, so whoever holds it sees the new values.
  static std::shared_ptr<NubiUnit> AddNubi(const WireObject& data);
  // None for an unknown id.
  static std::shared_ptr<NubiUnit> GetNubi(int udid);
  static const NubiList& GetAllNubis();
  static int NubiAmount();
  static void DeleteNubi(const NubiUnit& unit);
  // Those of one home; 0 is the main home.
  static NubiList GetZoveVuvaByBox(int home_id);

  // Tells the server where this device keeps them, once in a run.
  static void UploadAllNubisPosition();

 private:
  NubiList nubis_;
  std::size_t next_look_ = 0;
  bool UpdatePosFlag = false;
};

}  // namespace zv
