#pragma once

#include "platform/scene/component.h"

namespace zv {

struct LotteryUnit;
class Sprite;
class WireObject;

// One cell of the lottery's board, and the draw that opens it.
class LotteryItem : public Component {
 public:
  // Closed.
  void Init(const std::string& base_name);
  // Opened.
  void Init(const LotteryUnit& lu);
  void SetIndex(int position) { index = position; }
  // Only a top prize has a sparkle to switch.
  void SetFXActive(bool active) { _fx->SetActive(active && isFxShow); }
  // Offers the draw, unless the cell is open.
  void CheckEvent();

 private:
  friend Reflect<LotteryItem>;

  static bool CheckCostAvailible();
  void SetOpened(bool opened);
  void ConfirmLottery();
  void GoLotteryBack(const WireObject& answer);

  Sprite* _base = nullptr;
  Node* _stickerGrop = nullptr;
  Sprite* _sticker = nullptr;
  Sprite* _item = nullptr;
  Sprite* _nubi = nullptr;
  Node* _fx = nullptr;

  int index = 0;
  bool isOpened = false;
  bool isFxShow = false;
};

}  // namespace zv
