#pragma once

#include "data/rows/data_id_interface.h"

namespace zv {

// One row of parameters. What they mean depends on the group: see docs/content.md.
struct EffectData : DataIDInterFace {
  int Kind = 0;  // The group.
  int ParmA = 0;
  int ParmB = 0;
  int ParmC = 0;
  int ParmD = 0;
  int ParmE = 0;
  int ParmF = 0;
  int ParmG = 0;
  int ParmH = 0;
  int Discript = 0;  // String.

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("ID", ID);
    visit("Kind", Kind);
    visit("ParmA", ParmA);
    visit("ParmB", ParmB);
    visit("ParmC", ParmC);
    visit("ParmD", ParmD);
    visit("ParmE", ParmE);
    visit("ParmF", ParmF);
    visit("ParmG", ParmG);
    visit("ParmH", ParmH);
    visit("Discript", Discript);
  }
};

}  // namespace zv
