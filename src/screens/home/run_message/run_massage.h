#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace zv {

class Label;
class ScrollView;

// The board across which a home's message runs for its visitors, with a pause between runs.
class RunMassage : public Component {
 public:
  void SetValue(std::string_view text);
  // Stays hidden without a message.
  void Show();
  void Hide() { SetActive(false); }
  // The owner has no message.
  void UnActive();

 private:
  friend Reflect<RunMassage>;

  void Awake() override;
  void Update() override;

  ScrollView* _slider = nullptr;  // Its progress is how far the text has run.
  Label* _text = nullptr;

  float speed = 1;  // Runs a second.
  float delay = 3;
  float t = 0;  // Seconds since the last run ended.
  float runvalue = 0;
  bool noUse = false;
};

}  // namespace zv
