/*
 * Holds what the amount popup remembers between Show and the player's answer.
 */
#pragma once

#include <cstdint>

#include "platform/base/once.h"
#include "platform/scene/component.h"

namespace zv {

class Label;
struct MarketItem;
class Slider;
class Sprite;

// The overlay's popup that asks how many of a shop slot's units to buy.
class BatchSelect : public Component {
 public:
  using OnBatchFinished = Once<int>;

  void Show(const MarketItem& data, OnBatchFinished evn);

 private:
  friend Reflect<BatchSelect>;

  void OnSlideValueChange();
  void ClickAdd(Node& button) { Step(button, 1); }
  void ClickDec(Node& button) { Step(button, -1); }
  void ClickYes();
  void ClickNo() { SetActive(false); }

  void Step(Node& button, int change);
  // Takes 64 bits so that a step up from the largest int is clamped and does not overflow.
  void Choose(std::int64_t amount);

  Sprite* _pic = nullptr;
  Label* _name = nullptr;
  Label* _dis = nullptr;
  Sprite* _coinType = nullptr;
  Slider* _slide = nullptr;
  Label* _value = nullptr;
  Label* _price = nullptr;
  Label* _current = nullptr;
  Label* _title = nullptr;

  int max = 0;
  int single_price = 0;
  // From 1 to `max`, or 1 if `max` is lower.
  int cur_value = 0;
  // Read in Show; later changes of the purse do not reach it.
  int cur_coin = 0;
  // Run by ClickYes only, and replaced by the next Show.
  OnBatchFinished onBatchFinished;
};

}  // namespace zv
