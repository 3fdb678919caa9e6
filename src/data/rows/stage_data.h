#pragma once

#include "data/rows/data_id_interface.h"

namespace zv {

// One stage. The table is loaded and kept, but nothing reads it.
struct StageData : DataIDInterFace {
  int Grop = 0;
  int PreStage = 0;
  int Monster = 0;
  int Rate = 0;
  int Reborn = 0;
  int Bg = 0;
  int Title = 0;
  int Descript = 0;

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("ID", ID);
    visit("Grop", Grop);
    visit("PreStage", PreStage);
    visit("Monster", Monster);
    visit("Rate", Rate);
    visit("Reborn", Reborn);
    visit("Bg", Bg);
    visit("Title", Title);
    visit("Descript", Descript);
  }
};

}  // namespace zv
