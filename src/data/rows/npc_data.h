#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/rows/data_id_interface.h"

namespace zv {

struct DialogueData;

// One species of creature.
struct NpcData : DataIDInterFace {
  // The frames of each animation, by its number, and the atlas that they are drawn from.
  struct Animations : std::map<int, std::vector<const DialogueData*>> {
    int atlas = 0;  // Named by the group's first row in the table, whichever animation it is of.
  };

  std::string Art2D;  // Sprite of the still picture and the head.
  int AtlasNo = 0;
  int Scale = 0;   // Size in percent, 0 for full size. The collection book lists those with 0.
  int NameID = 0;  // String.
  int Rare = 0;    // Stars, 1 to 4.
  int Lv = 0;
  int Spd = 0;  // Seconds between droppings.
  int Cost = 0;
  int GoldRate = 0;     // Chance of a golden dropping, in hundredths of a percent.
  int RainbowRate = 0;  // The same for a rainbow dropping.
  int Feed = 0;
  int SexRate = 0;
  int Des = 0;  // Dialogue group of the animations, 0 for none.

  const std::string& GetHead() const { return Art2D; }

  // Only in the client.
  std::string GetName() const;
  std::string GetDiscript() const;
  Animations GetAnimationGroup() const;

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("ID", ID);
    visit("Art2D", Art2D);
    visit("AtlasNo", AtlasNo);
    visit("Scale", Scale);
    visit("NameID", NameID);
    visit("Rare", Rare);
    visit("Lv", Lv);
    visit("Spd", Spd);
    visit("Cost", Cost);
    visit("GoldRate", GoldRate);
    visit("RainbowRate", RainbowRate);
    visit("Feed", Feed);
    visit("SexRate", SexRate);
    visit("Des", Des);
  }
};

}  // namespace zv
