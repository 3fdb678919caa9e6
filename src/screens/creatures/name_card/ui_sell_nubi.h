#pragma once

#include <memory>

#include "frame/ui_singleton.h"

namespace zv {

class Label;
struct NubiUnit;
class Sprite;
class WireObject;

// The clerk's counter, where a creature is sold or given up for adoption. It lies over the name
// card.
class UI_SellNubi : public UISingleton<UI_SellNubi> {
 public:
  using UISingleton::Show;
  void Show(std::shared_ptr<NubiUnit> unit);
  void Close() override { DestroySelf(); }

 private:
  friend Reflect<UI_SellNubi>;

  // As the server numbers them.
  enum SellType { kAdopt = 0, kSell = 1 };

  void OnGetNubiPrice(const WireObject& answer);
  void ClickSell(Node& button);
  void ClickAdopt(Node& button);
  void ConfirmSell() { GiveUp(kSell); }
  void ConfirmAdopt() { GiveUp(kAdopt); }
  void GiveUp(SellType sell_type);
  void OnSellNubiBack(SellType sell_type, const WireObject& answer);
  void RemoveCreature();
  void CloseAfterDia();

  Label* _title = nullptr;
  Label* _name = nullptr;
  Label* _age = nullptr;
  Label* _birth = nullptr;
  Label* _price = nullptr;
  Label* _sellBtText = nullptr;
  Label* _msg = nullptr;
  Label* _chickMsg = nullptr;
  Sprite* _nubi = nullptr;
  Node* _starGrid = nullptr;

  std::shared_ptr<NubiUnit> pUnit;
};

}  // namespace zv
