#pragma once

#include "frame/ui_singleton.h"

namespace zv {

class Label;

// Questions and answers, opened from the title and from the settings.
class UI_QA : public UISingleton<UI_QA> {
 public:
  void Show() override;
  void Close() override { DestroySelf(); }

 private:
  friend Reflect<UI_QA>;

  Label* _content = nullptr;
};

}  // namespace zv
