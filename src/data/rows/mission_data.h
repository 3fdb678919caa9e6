/*
 * Holds a mission as plain numbers and shows them, with their column names, to a visitor.
 */
#pragma once

#include "data/rows/data_id_interface.h"

namespace zv {

// One tutorial mission.
struct MissionData : DataIDInterFace {
  int SubTitle = 0;
  int UnList = 0;
  int Dialog1 = 0;  // Dialogue group played first.
  int Dialog2 = 0;  // Dialogue group played at the end.
  int Dialog3 = 0;
  int Dialog4 = 0;
  // A row that leaves this out keeps 0, which counts as "otherwise".
  int Cmd1 = 0;  // 1: the first dialogue is all. Otherwise the mission's scripted steps run.
  int Cmd1_p1 = 0;
  int Cmd1_p2 = 0;
  int Cmd2 = 0;
  int Cmd2_p1 = 0;
  int Cmd2_p2 = 0;
  int Cmd3 = 0;
  int Cmd3_p1 = 0;
  int Cmd3_p2 = 0;
  int Title = 0;
  int Content = 0;
  int Hint = 0;
  int GetExp = 0;
  int GetMoney = 0;
  int GetReputation = 0;
  int Reward1 = 0;
  int Amount1 = 0;
  int Reward2 = 0;
  int Amount2 = 0;
  int Reward3 = 0;
  int Amount3 = 0;

  // A new field needs a line here too, or visitors will pass it over. The strings are the names
  // that visitors see, so renaming a member need not change its string. Each field is passed as a
  // modifiable reference, which lets one function serve both reading and writing; for the same
  // reason it cannot be called on a const row.
  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    // The inherited key has to be listed as well, since the base has no VisitFields of its own.
    visit("ID", ID);
    visit("SubTitle", SubTitle);
    visit("UnList", UnList);
    visit("Dialog1", Dialog1);
    visit("Dialog2", Dialog2);
    visit("Dialog3", Dialog3);
    visit("Dialog4", Dialog4);
    visit("Cmd1", Cmd1);
    visit("Cmd1_p1", Cmd1_p1);
    visit("Cmd1_p2", Cmd1_p2);
    visit("Cmd2", Cmd2);
    visit("Cmd2_p1", Cmd2_p1);
    visit("Cmd2_p2", Cmd2_p2);
    visit("Cmd3", Cmd3);
    visit("Cmd3_p1", Cmd3_p1);
    visit("Cmd3_p2", Cmd3_p2);
    visit("Title", Title);
    visit("Content", Content);
    visit("Hint", Hint);
    visit("GetExp", GetExp);
    visit("GetMoney", GetMoney);
    visit("GetReputation", GetReputation);
    visit("Reward1", Reward1);
    visit("Amount1", Amount1);
    visit("Reward2", Reward2);
    visit("Amount2", Amount2);
    visit("Reward3", Reward3);
    visit("Amount3", Amount3);
  }
};

}  // namespace zv
