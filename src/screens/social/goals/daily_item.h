#pragma once

#include "platform/scene/component.h"

namespace zv {

class Label;
class Slider;
class Sprite;
class WireObject;

// One of today's tasks, as the server has it. Its goal and reward are in the market row.
struct DailyStruct {
  static constexpr int kUnclaimed = 0;
  static constexpr int kClaimed = 2;

  DailyStruct() = default;
  explicit DailyStruct(const WireObject& data);

  int market_id = 0;
  int value = 0;
  int state = kUnclaimed;
};

// The row of one daily task.
class DailyItem : public Component {
 public:
  void Init(const DailyStruct& task);
  // Claims the reward, if it is due.
  void CheckEvent();

 private:
  friend Reflect<DailyItem>;

  bool isReceiveAble() const { return _compeleteBt->IsActive(); }
  void OnGetRewardBack(DailyStruct task, const WireObject& answer);

  Sprite* _pic = nullptr;
  Label* _am = nullptr;
  Label* _title = nullptr;
  Slider* _progress = nullptr;
  Node* _unCompeleteBt = nullptr;
  Node* _compeleteBt = nullptr;
  Node* _receivedBt = nullptr;
  Label* _unCompeleteText = nullptr;
  Label* _compeleteText = nullptr;
  Label* _receivedText = nullptr;
  DailyStruct dailyData;
};

}  // namespace zv
