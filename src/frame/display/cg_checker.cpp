/*
 * Decides from the local save or the local nubi record whether a node is shown.
 */
#include "frame/display/cg_checker.h"

#include "frame/game_main.h"
#include "platform/templates/schema.h"

namespace zv {

ZV_COMPONENT(CGChecker) {
  using Type = CGChecker::CheckType;
  schema.Choice<Type>("checkType", {{"HomeLevel", Type::HomeLevel}, {"HasNubi", Type::HasNubi}},
                      &CGChecker::checkType);
  ZV_PROPERTIES(value);
}

bool CGChecker::Holds() const {
  switch (checkType) {
    case CheckType::HomeLevel:
      return GameMain::saveData().home_lv >= value;
    case CheckType::HasNubi:
      return GameMain::Inst()._nubiRecordLocal.Contains(value);
  }
  // Reached only with a value outside the enum, and Check then hides the node.
  return false;
}

}  // namespace zv
