#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/rows/npc_data.h"
#include "platform/base/once.h"
#include "platform/scene/component.h"

namespace zv {

class Grid;
class Label;
struct NubiUnit;
class Sprite;
class SpriteAnimated;
class WireObject;

// All about one creature, and where it is renamed, loved, locked and offered for sale. It is a
// panel of the home screen, so whoever opens it uncovers the home and comes back in `onCloseEvent`.
class NubiNameCard : public Component {
 public:
  using OnCloseEvent = Once<>;

  void Show(std::shared_ptr<NubiUnit> unit);
  // After Show, which leaves the picture still.
  void SetAnimationGroup(NpcData::Animations animations);
  void Close();
  bool Shows(const NubiUnit& unit) const;

  OnCloseEvent onCloseEvent;

 private:
  friend Reflect<NubiNameCard>;

  bool HasAnim() const;
  void WriteStats();
  void WriteLove();
  void WriteDroppings();
  void ShowMarks();
  void SendCheckPlayerDailyBack(const WireObject&) {}

  void ClickNubi();
  void OnAddLoveBack(const std::shared_ptr<NubiUnit>& unit, const WireObject& answer);
  void ClickEditName(Node& button);
  void OnInputNameBack(const std::string& text);
  void OnChangeNameBack(const std::shared_ptr<NubiUnit>& unit, const std::string& cache_new_name,
                        const WireObject& answer);
  void ClickLock(Node& button);
  void ClickFreeSingleRun();
  void ClickPack(Node& button);
  void ShowSellPage();

  Sprite* _pic = nullptr;
  SpriteAnimated* anim = nullptr;
  Label* _name = nullptr;
  Label* _sex = nullptr;
  Label* _birth = nullptr;
  Label* _age = nullptr;
  Label* _hungry = nullptr;
  Label* _dps = nullptr;
  Label* _time = nullptr;
  Label* _love = nullptr;
  Label* _pooTitle = nullptr;
  Label* _poo = nullptr;
  Label* _poo_gold = nullptr;
  Label* _poo_rainbow = nullptr;
  Grid* _pooGrid = nullptr;
  Node* _objPooGold = nullptr;
  Node* _objPooRainbow = nullptr;
  std::vector<Node*> _stars;
  Sprite* _locker = nullptr;
  Label* _freeRunText = nullptr;
  Node* _freeRunBt = nullptr;

  std::shared_ptr<NubiUnit> curNubi;
};

}  // namespace zv
