#pragma once

#include "platform/scene/component.h"

namespace zv {

// A pooled row that shows one record.
template <class T>
class BaseItemUnit : public Component {
 public:
  using Component::SetActive;

  virtual void Init(const T& record) { data = record; }

  void SetActive() {
    SetActive(true);
    isEmpty = false;
  }

  void SetEmpty() {
    SetActive(false);
    isEmpty = true;
  }

  bool isEmpty = false;
  T data{};
};

}  // namespace zv
