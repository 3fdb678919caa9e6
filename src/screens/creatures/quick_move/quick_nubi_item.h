/*
 * Holds a row's creature together with its selection mark, where the mark's visibility is itself
 * the selected state and no separate flag exists.
 */
#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace zv {

class Label;
struct NubiUnit;
class Sprite;

// One creature that the quick move offers.
class QuickNubiItem : public Component {
 public:
  void Init(std::shared_ptr<NubiUnit> unit);
  void SetSel(bool selected) { _sel->SetActive(selected); }
  void CheckEvent() { SetSel(!IsSelect()); }
  // A hidden row never counts as selected, even if its mark is still set, so leftover rows cannot
  // slip into a move.
  bool IsSelect() const { return IsActive() && _sel->IsActive(); }

  std::shared_ptr<NubiUnit> pUnit;

 private:
  friend Reflect<QuickNubiItem>;

  Label* _name = nullptr;
  Sprite* _pic = nullptr;
  Label* _boxName = nullptr;
  Sprite* _boxPic = nullptr;
  Node* _sel = nullptr;
};

}  // namespace zv
