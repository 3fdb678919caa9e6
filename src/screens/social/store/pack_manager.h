#pragma once

#include "screens/social/store/store_page.h"

namespace zv {

// A page of the store that no tab leads to.
class PackManager : public StorePage {
 public:
  void Show() { SetActive(true); }

 private:
  void Awake() override { Close(); }
};

}  // namespace zv
