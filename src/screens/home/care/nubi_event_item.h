#pragma once

#include "screens/home/care/hold_repeater.h"

namespace zv {

struct ItemData;
struct ItemUnit;
class Label;
class Tween;

// One cell of a radial menu or of the quick-item bar. Its node's name tells its action.
class NubiEventItem : public HoldRepeater {
 public:
  static constexpr int kNoItem = -1;

  void Init(const ItemUnit& stack);
  void SetAsNameCard();
  // The last cell of the quick-item bar, which adds more.
  void SetAsPlus();
  void PlayTs(float delay);
  void UpdateAmount();
  // A tap on it in the quick-item bar.
  void CheckItemEffect();

  const ItemData& itemdata() const;

  int item_uid = kNoItem;

 private:
  friend Reflect<NubiEventItem>;

  static void CheckMission();
  void ShowAs(std::string name, int item_id, std::string_view sprite);

  Sprite* _pic = nullptr;
  Label* _am = nullptr;
  Tween* _ts = nullptr;
  Node* _add = nullptr;
};

}  // namespace zv
