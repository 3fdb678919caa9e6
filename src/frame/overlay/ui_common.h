#pragma once

#include <string_view>

#include "platform/base/once.h"
#include "platform/scene/service.h"

namespace zv {

class BatchSelect;
class CircleProgress;
class CommonItemHint;
class CupHint;
class FloatPic;
class GetItemHint;
class HeadList;
class InputWindow;
class Label;
struct MarketData;
class NubiNameHint;
class SingleMessage;
class SkillAni;
class Slider;
class TweenScale;

// The overlay in front of every screen: questions, hints, indicators and the shared popups.
// Each button of a window keeps one callback, which the next opening replaces.
class UI_Common : public Service<UI_Common> {
 public:
  using SimpleDel = Once<>;
  using StringDel = Once<const std::string&>;

  void Wake();

  // Questions.
  void ShowConfirmWindow(std::string_view text, SimpleDel yes, SimpleDel no = {});
  void ShowTipWindow(std::string_view text, std::string_view caption, std::string_view sprite,
                     SimpleDel go);
  void AddTipWindowEvent(std::string_view caption, SimpleDel second);
  void ShowAskWindow(std::string_view text, std::string_view caption, SimpleDel confirm);
  void ShowAskWindow(int text_id, int caption_id, SimpleDel confirm);

  // The hint that waits to be closed. Without a callback, a pending one stays.
  void ShowCommonHint(std::string_view text);
  void ShowCommonHint(int text_id);
  void ShowCommonHint(std::string_view text, SimpleDel on_close);
  void CloseCommonHint();
  bool IsCommonHintActive() const { return _commonHint->IsActive(); }
  void EnableCommonHintVideo(SimpleDel on_complete, std::string_view text);

  // Hints that fade by themselves.
  void ShowFloatHint(std::string_view text);
  void ShowFloatHint(int text_id);
  void ShowSideHint(std::string_view text);
  void ShowTopHint(std::string_view text);

  void ShowGetHeadHint(int head_id);
  void ShowNameTitleHint(const MarketData& title);

  // Indicators. The flower and the cover take every tap; the small one takes none.
  void ShowLoadingFlower(bool show) { _loadingflower->SetActive(show); }
  void ShowSmallLoading(bool show) { _smallLoading->SetActive(show); }
  void ShowLoading(bool show, float fade_delay = 0);
  void SetProgressLoading(float value, std::string_view text, bool show);

  void DisableSelf(Node& window) { window.SetActive(false); }

  TweenScale* GlobalTweenScale = nullptr;
  GetItemHint* getItemHint = nullptr;
  CommonItemHint* commonItemHint = nullptr;
  FloatPic* floatPic = nullptr;
  BatchSelect* batchSelect = nullptr;
  CupHint* cupHint = nullptr;
  CircleProgress* circleProgress = nullptr;
  NubiNameHint* nubiNameHint = nullptr;
  SingleMessage* singleMessage = nullptr;
  SkillAni* skillAni = nullptr;
  HeadList* headList = nullptr;
  InputWindow* _inputWindow = nullptr;  // For names, tags and ids.
  InputWindow* _inputField = nullptr;   // For messages.

 private:
  friend Reflect<UI_Common>;

  void onfirmWindowYes() { CloseConfirmWindow(onConfirmYes); }
  void onfirmWindowNo() { CloseConfirmWindow(onConfirmNo); }
  void CloseConfirmWindow(SimpleDel& answer);
  void ClickTipWindowGo();
  void ClickTipWindowBtn2();
  void ShowTipButtons(bool with_second);
  void OnAskWindowConfirm();

  Node* _commonHint = nullptr;
  Node* _floatHint = nullptr;
  Node* _tipWindow = nullptr;
  Node* _askWindow = nullptr;
  Node* _getHead = nullptr;
  Node* _nameTitleHint = nullptr;
  Node* _topHint = nullptr;
  Node* _loadingflower = nullptr;
  Node* _smallLoading = nullptr;
  Node* _loading = nullptr;
  Node* _progressLoading = nullptr;
  Label* _progressLoading_text = nullptr;
  Slider* _progressLoading_bar = nullptr;

  SimpleDel onConfirmYes;
  SimpleDel onConfirmNo;
  SimpleDel onCommonHintClose;
  SimpleDel onTipWindowGo;
  SimpleDel onTipWindowBtn2;
  SimpleDel onAskWindowConfirm;
  SimpleDel onVideoCompelete;
};

}  // namespace zv
