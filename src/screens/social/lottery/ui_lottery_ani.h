#pragma once

#include "frame/ui_singleton.h"

namespace zv {

class Label;
class LotteryAnimate;
struct MarketData;
class Sprite;

// Reveals a prize of the lottery, which is already the player's, by having them pull a stick.
class UI_LotteryAni : public UISingleton<UI_LotteryAni> {
 public:
  // The stickers of the reward card and the tags of the stick, by rank.
  static constexpr std::string_view sticker_str[] = {"k", "a", "b", "c", "d", "e",
                                                     "f", "g", "h", "i", "j", "k"};

  using UIScreen::Show;
  void Show(const MarketData& marketData);
  // Back to the board, once the stick is out.
  void Close() override;

 private:
  friend Reflect<UI_LotteryAni>;

  void Wake() override;
  void Update() override;
  void FillCard();
  void ClickSkip(Node& button);
  void OpenStick();
  void SetSliced(bool sliced);
  bool isSliding() const { return currentData && !isSliced; }
  const char* open_snd() const;

  LotteryAnimate* anim = nullptr;
  Label* _tipText = nullptr;
  Label* _getText = nullptr;
  Sprite* _sticker = nullptr;
  Node* _fx = nullptr;
  Node* _reward = nullptr;
  Node* _pullGuide = nullptr;
  Node* _skip = nullptr;

  float speed = 4;  // Progress for each world unit that the pointer is dragged.
  float pro_max = 1.4f;
  bool isSliced = false;  // The stick is out.
  const MarketData* currentData = nullptr;
};

}  // namespace zv
