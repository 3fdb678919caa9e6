#pragma once

#include <string>

#include "platform/base/geometry.h"

// The small records inside the local save.
namespace zv {

// The version of one table file, here or on the server.
struct UpdateFileInfo {
  std::string FileName;
  int VersionNum = 0;
  bool rep = false;

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("FileName", FileName);
    visit("VersionNum", VersionNum);
    visit("rep", rep);
  }
};

// The state of one tutorial mission.
struct MissionFlag {
  static constexpr int kDone = 2;

  int id = 0;
  int flag = 0;

  bool IsCompelete() const { return flag == kDone; }
  void SetCompelete() { flag = kDone; }

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("id", id);
    visit("flag", flag);
  }
};

// Where a creature was left, in whole local units.
struct NubiSavePoint {
  int udid = 0;
  int x = 0;
  int y = 0;

  void SetPos(Vec2 position) {
    x = static_cast<int>(position.x);
    y = static_cast<int>(position.y);
  }

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("udid", udid);
    visit("x", x);
    visit("y", y);
  }
};

// A sub-home's place in the player's order; 0 until it has been numbered.
struct SubHomeSortStruct {
  int id = 0;
  int value = 0;

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("id", id);
    visit("value", value);
  }
};

}  // namespace zv
