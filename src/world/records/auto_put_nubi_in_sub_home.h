#pragma once

namespace zv {

class WireObject;

// One move of a new creature into a sub-home, waiting for its answer.
struct AutoPutNubiInSubHome {
  // The player did not ask for the move, so a refusal is only logged.
  void OnPutNubiInSubHomeBack(const WireObject& answer) const;

  int nubi_udid = 0;
  int target_id = 0;
};

}  // namespace zv
