#pragma once

#include <memory>

namespace zv {

struct NubiUnit;
class WireObject;

// One request of the quick move, waiting for its answer. It needs none of the screens.
class QNHTransfer {
 public:
  QNHTransfer(std::shared_ptr<NubiUnit> unit, int target_id)
      : punit(std::move(unit)), box_id(target_id) {}

  void OnPutNubiBack(const WireObject& answer) const;

 private:
  std::shared_ptr<NubiUnit> punit;
  int box_id;
};

}  // namespace zv
