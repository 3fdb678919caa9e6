/*
 * Reads the fields that answers share and clears the waiting indicators. An answer callback starts
 * with Accept, which hides the indicator, checks "succed" and, on a refusal, passes "errorcode" to
 * NetworkManager for the hint. NetworkManager calls HideIndicators itself when a request is
 * dropped or an answer is malformed.
 */
#include "net/wire_object_util.h"

#include "frame/overlay/ui_common.h"
#include "net/network_manager.h"

namespace zv {

bool WireObjectUtil::Accept(const WireObject& answer, Indicator shown) {
  // Hidden before the answer is read, so that a refusal does not leave the screen waiting. `shown`
  // must name the indicator that the sender used, as the others stay untouched.
  Hide(shown);
  if (IsSucced(answer)) return true;
  ShowErrorCode(answer);
  return false;
}

void WireObjectUtil::Hide(Indicator shown) {
  switch (shown) {
    case Indicator::Busy:
      return UI_Common::Inst().ShowLoadingFlower(false);
    case Indicator::Small:
      return UI_Common::Inst().ShowSmallLoading(false);
    case Indicator::Cover:
      return UI_Common::Inst().ShowLoading(false, 0);
    case Indicator::None:
      return;
  }
}

void WireObjectUtil::HideIndicators() {
  for (const Indicator shown : {Indicator::Busy, Indicator::Small, Indicator::Cover}) Hide(shown);
}

bool WireObjectUtil::IsSucced(const WireObject& answer) {
  return answer.GetBool("succed");
}

int WireObjectUtil::GetErrorCode(const WireObject& answer) {
  return answer.GetInt("errorcode");
}

int WireObjectUtil::GetCallbackID(const WireObject& answer) {
  return answer.GetInt("callback_id");
}

void WireObjectUtil::ShowErrorCode(const WireObject& answer) {
  NetworkManager::CheckBackErrorCodeDefine(GetErrorCode(answer));
}

void WireObjectUtil::SetPn(WireObject& object, std::string_view value) {
  object.PutText("pn", value);
}

const std::string& WireObjectUtil::GetJsonData(const WireObject& answer) {
  return answer.GetText("data");
}

}  // namespace zv
