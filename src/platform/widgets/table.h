#pragma once

#include "platform/scene/component.h"

namespace zv {

// Stacks its active children downwards, each as tall as what it shows. Its height becomes theirs.
class Table : public Component {
 public:
  void Reposition();

 private:
  friend Reflect<Table>;

  void Awake() override { Reposition(); }

  float gap_ = 0;
};

}  // namespace zv
