#pragma once

#include "platform/scene/component.h"

namespace zv {

// Shows its node only to a player who has come far enough.
class CGChecker : public Component {
 public:
  enum class CheckType { HomeLevel, HasNubi };

  void Check() { SetActive(Holds()); }

  CheckType checkType = CheckType::HomeLevel;
  int value = 0;  // The least level, or the species.

 private:
  bool Holds() const;
};

}  // namespace zv
