/*
 * Counts down to the next restock and asks for a new list at zero. Update takes off a second at a
 * time and redraws through UpdateTime; the derived page's answer handler must call StartCountdown
 * to set it going again.
 */
#include "screens/social/store/restocked_page.h"

#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/overlay/ui_common.h"
#include "net/wire_object_util.h"
#include "screens/social/store/ui_store.h"

namespace zv {
namespace {

constexpr int kRestockText = 132;
constexpr std::int64_t kMsPerSecond = 1000;

}  // namespace

void RestockedPage::Awake() {
  _timeStr = Text(kRestockText);
}

bool RestockedPage::AcceptList(const WireObject& answer) {
  const bool accepted = WireObjectUtil::Accept(answer);
  // A page that is already destroyed must not close the store, even after a refusal.
  if (IsDestroyed()) return false;
  if (!accepted) UI_Store::Inst().Close();
  return accepted;
}

void RestockedPage::StartCountdown(int seconds) {
  remaing_sec = seconds;
  UpdateTime();
}

std::string RestockedPage::TimeText() const {
  return _timeStr + CommonFunction::FormatTimeFromSec(remaing_sec * kMsPerSecond, "hh:mm:ss");
}

void RestockedPage::Update() {
  // Once the count reaches 0 this stops further work, so the list is requested once and not on
  // every frame.
  if (remaing_sec <= 0) return;
  check_timer += Engine::DeltaTime();
  if (check_timer < 1) return;
  check_timer = 0;
  --remaing_sec;
  UpdateTime();
  if (remaing_sec > 0) return;
  UI_Common::Inst().ShowLoadingFlower(true);
  RequestList();
}

}  // namespace zv
