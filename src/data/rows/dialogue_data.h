#pragma once

#include <string>

#include "data/rows/data_id_interface.h"

namespace zv {

// One line of a dialogue, or one frame of a creature's animation.
struct DialogueData : DataIDInterFace {
  int Group = 0;
  std::string PicLeft;  // Frames: the sprite.
  bool PicLeftsOn = false;
  std::string PicRight;  // Frames: the sound of a tap.
  bool PicRightsOn = false;
  int ContentID = 0;  // Lines: string of the text.
  int NameID = 0;     // Lines: string of the speaker. Frames: the animation's number.
  bool UseShake = false;
  bool UseMask = false;
  int L_XOffset = 0;  // Frames: speed in thousandths.
  int R_XOffset = 0;  // The first row of a species' frames: the number of its atlas.
  int Cm_x = 0;
  int Cm_y = 0;
  int Cm_z = 0;
  int Cm_spd = 0;
  bool MaskDisable = false;
  int Pint = 0;

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("ID", ID);
    visit("Group", Group);
    visit("PicLeft", PicLeft);
    visit("PicLeftsOn", PicLeftsOn);
    visit("PicRight", PicRight);
    visit("PicRightsOn", PicRightsOn);
    visit("ContentID", ContentID);
    visit("NameID", NameID);
    visit("UseShake", UseShake);
    visit("UseMask", UseMask);
    visit("L_XOffset", L_XOffset);
    visit("R_XOffset", R_XOffset);
    visit("Cm_x", Cm_x);
    visit("Cm_y", Cm_y);
    visit("Cm_z", Cm_z);
    visit("Cm_spd", Cm_spd);
    visit("MaskDisable", MaskDisable);
    visit("Pint", Pint);
  }
};

}  // namespace zv
