#pragma once

#include <string>

#include "platform/engine.h"

namespace zv {

// What the game has asked of a screen that can turn. A desktop only records it.
struct ScreenOrientation {
  enum class Side { Portrait, LandscapeLeft };
  enum class AutoRotation { None, Landscape, All };

  static ScreenOrientation& Get() { return Engine::Local<ScreenOrientation>(); }

  Side first = Side::Portrait;
  AutoRotation rotation = AutoRotation::None;
};

namespace GLOBALCONST {

inline std::string DIR_DATA_ROOT() {
  return Engine::DataPath() + "/";
}

inline std::string DIR_DATA_JSON() {
  return DIR_DATA_ROOT() + "JSON/";
}

inline void SetDefaultOrientenSetting() {
  ScreenOrientation::Get() = {ScreenOrientation::Side::LandscapeLeft,
                              ScreenOrientation::AutoRotation::Landscape};
}

inline void SetFullAutoRotateOrientenSetting() {
  SetDefaultOrientenSetting();
  ScreenOrientation::Get().rotation = ScreenOrientation::AutoRotation::All;
}

}  // namespace GLOBALCONST
}  // namespace zv
