#pragma once

#include <string>

#include "screens/social/store/store_page.h"

namespace zv {

class WireObject;

// A page whose goods the server replaces on a timer. It counts the time down while it is shown,
// and then asks for the new list.
class RestockedPage : public StorePage {
 public:
  // Refreshes the countdown's label.
  virtual void UpdateTime() = 0;

 protected:
  void Awake() override;
  virtual void RequestList() = 0;

  // Whether there is a list to show. A refusal closes the store.
  bool AcceptList(const WireObject& answer);
  void StartCountdown(int seconds);
  std::string TimeText() const;

 private:
  void Update() override;

  int remaing_sec = 0;  // The countdown runs only while this is positive.
  float check_timer = 0;
  std::string _timeStr;
};

}  // namespace zv
