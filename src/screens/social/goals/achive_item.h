#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zv {

struct EffectData;
class Label;
class Slider;
class Sprite;
class WireObject;

// One achievement in the list: its goal, how far the player has come, and its reward.
class AchiveItem : public Component {
 public:
  static std::string ParseTitle(const EffectData& goal);

  void Init(const EffectData& goal);
  // Claims the reward, or says why not.
  void CheckEvent();

  const EffectData* effectData = nullptr;  // None until the row is filled.
  bool compeleteFlag = false;

 private:
  friend Reflect<AchiveItem>;

  void ShowReward(const EffectData& goal);
  void OnRewardBack(const EffectData* goal, const WireObject& answer);

  Label* _title = nullptr;
  Slider* _progress = nullptr;
  Sprite* _cup = nullptr;
  Sprite* _rewardPic = nullptr;
  Sprite* _rewardNubi = nullptr;
  Label* _rewardAm = nullptr;
  Node* _compelete = nullptr;
  Node* _rewardReceived = nullptr;
  Label* _receiveText = nullptr;
};

}  // namespace zv
