#pragma once

#include "platform/scene/component.h"

namespace zv {

// A part of the store's template that is shown and hidden, and goes with the store.
class StorePage : public Component {
 public:
  void Close() { SetActive(false); }
};

}  // namespace zv
