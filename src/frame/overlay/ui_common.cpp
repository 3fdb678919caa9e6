/*
 * Owns the shared windows, hints and loading screens that other screens call up. A window is
 * filled and shown by its Show method, which also stores the callbacks; its buttons then hide it
 * and run the matching one through CloseAndRun. Hints mostly go through Announce, which sets the
 * text and replays the tweens. Extras such as a second button or the video button are added after
 * the Show call, because Show switches them off.
 */
#include "frame/overlay/ui_common.h"

#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/home_focus.h"
#include "frame/overlay/circle_progress.h"
#include "frame/overlay/common_item_hint.h"
#include "frame/overlay/cup_hint.h"
#include "frame/overlay/float_pic.h"
#include "frame/overlay/get_item_hint.h"
#include "frame/overlay/head_list.h"
#include "frame/overlay/input_window.h"
#include "frame/overlay/nubi_name_hint.h"
#include "frame/overlay/single_message.h"
#include "frame/overlay/skill_ani.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"
#include "screens/social/store/batch_select.h"

namespace zv {
namespace {

constexpr int kNewTitleText = 306;
constexpr int kWatchVideoText = 10606;

// Shows a hint with its text, and replays the tweens of `animated` even when it is up already.
void Announce(Node& hint, Node& animated, std::string_view text) {
  hint.SetActive(true);
  // The label is looked up under the animated node, so that node needs a child named "Text".
  animated.At<Label>("Text").SetText(text);
  TransformUtil::PlayerAllTweener(animated);
}

// The window goes first, so that the callback may open it again.
void CloseAndRun(Node& window, UI_Common::SimpleDel& callback) {
  window.SetActive(false);
  callback.Run();
}

}  // namespace

ZV_COMPONENT(UI_Common) {
  ZV_LINKS(GlobalTweenScale, _commonHint, _floatHint, _tipWindow, _askWindow, _getHead,
           _nameTitleHint, _topHint);
  ZV_LINKS(skillAni, _loadingflower, _smallLoading, _loading, _progressLoading,
           _progressLoading_text, _progressLoading_bar);
  ZV_LINKS(getItemHint, commonItemHint, cupHint, circleProgress, nubiNameHint, singleMessage,
           _inputWindow, _inputField, floatPic);
  ZV_LINKS(headList);
  ZV_LINKS(batchSelect);
  ZV_HANDLERS(onfirmWindowYes, onfirmWindowNo, CloseCommonHint, ClickTipWindowGo,
              ClickTipWindowBtn2, OnAskWindowConfirm, DisableSelf);
}

// Passes the wake-up on to three parts that need setting up: the message list gets its first row,
// the title hint is closed, and the first floating picture is hidden.
void UI_Common::Wake() {
  singleMessage->Wake();
  headList->Wake();
  floatPic->Wake();
}

void UI_Common::ShowConfirmWindow(std::string_view text, SimpleDel yes, SimpleDel no) {
  Log::Info("ShowConfirmWindow---");
  Node& window = GetNode().At("ConfirmWindow");
  window.SetActive(true);
  window.At<Label>("Back/Content").SetText(text);
  TransformUtil::PlayerTweener(window.At("Back"));
  // Both callbacks are replaced together, so neither answer can run one left from an earlier
  // question.
  onConfirmYes = std::move(yes);
  onConfirmNo = std::move(no);
  HomeFocus::SetFocus(false);
}

void UI_Common::CloseConfirmWindow(SimpleDel& answer) {
  // The focus goes back before the answer runs, so that an answer can take it away again, as
  // TitleItem::ConfirmEquip does.
  HomeFocus::SetFocus(true);
  CloseAndRun(GetNode().At("ConfirmWindow"), answer);
}

void UI_Common::ShowTipWindow(std::string_view text, std::string_view caption,
                              std::string_view sprite, SimpleDel go) {
  _tipWindow->SetActive(true);
  _tipWindow->At<Label>("Back/Content").SetText(text);
  _tipWindow->At<Label>("Back/Grid/Go/Text").SetText(caption);
  _tipWindow->At<Sprite>("Back/Pic").SetSprite(sprite);
  // Removes a second button left from an earlier use; a caller that wants one calls
  // AddTipWindowEvent after this.
  ShowTipButtons(false);
  onTipWindowGo = std::move(go);
}

void UI_Common::AddTipWindowEvent(std::string_view caption, SimpleDel second) {
  _tipWindow->At<Label>("Back/Grid/Btn2/Text").SetText(caption);
  ShowTipButtons(true);
  onTipWindowBtn2 = std::move(second);
}

void UI_Common::ShowTipButtons(bool with_second) {
  _tipWindow->At("Back/Grid/Btn2").SetActive(with_second);
  // Lays the row out again, since the number of visible buttons may have changed.
  _tipWindow->At<Grid>("Back/Grid").Reposition();
}

void UI_Common::ClickTipWindowGo() {
  CloseAndRun(*_tipWindow, onTipWindowGo);
}

void UI_Common::ClickTipWindowBtn2() {
  CloseAndRun(*_tipWindow, onTipWindowBtn2);
}

void UI_Common::ShowAskWindow(std::string_view text, std::string_view caption, SimpleDel confirm) {
  _askWindow->SetActive(true);
  _askWindow->At<Label>("Content").SetText(text);
  _askWindow->At<Label>("Confirm/Text").SetText(caption);
  onAskWindowConfirm = std::move(confirm);
}

void UI_Common::ShowAskWindow(int text_id, int caption_id, SimpleDel confirm) {
  ShowAskWindow(Text(text_id), Text(caption_id), std::move(confirm));
}

void UI_Common::OnAskWindowConfirm() {
  CloseAndRun(*_askWindow, onAskWindowConfirm);
}

void UI_Common::ShowCommonHint(std::string_view text) {
  Announce(*_commonHint, _commonHint->At("Back"), text);
  // The hint is shared, so the video button of an earlier call has to go. EnableCommonHintVideo
  // therefore belongs after ShowCommonHint.
  _commonHint->At("Back/Video").SetActive(false);
}

void UI_Common::ShowCommonHint(int text_id) {
  ShowCommonHint(Text(text_id));
}

void UI_Common::ShowCommonHint(std::string_view text, SimpleDel on_close) {
  ShowCommonHint(text);
  onCommonHintClose = std::move(on_close);
}

void UI_Common::CloseCommonHint() {
  CloseAndRun(*_commonHint, onCommonHintClose);
}

void UI_Common::EnableCommonHintVideo(SimpleDel on_complete, std::string_view text) {
  _commonHint->At("Back/Video").SetActive(true);
  // Joins the fixed text and the caller's with a space between them.
  _commonHint->At<Label>("Back/Video/Text").SetText(Text(kWatchVideoText).append(" ").append(text));
  onVideoCompelete = std::move(on_complete);
}

void UI_Common::ShowFloatHint(std::string_view text) {
  Announce(*_floatHint, _floatHint->At("Back"), text);
}

void UI_Common::ShowFloatHint(int text_id) {
  ShowFloatHint(Text(text_id));
}

void UI_Common::ShowSideHint(std::string_view text) {
  Node& hint = GetNode().At("SideHint");
  Announce(hint, hint.At("Pivot/Back"), text);
}

void UI_Common::ShowTopHint(std::string_view text) {
  // Here the hint node is also the animated one; the other hints animate a node below it.
  Announce(*_topHint, *_topHint, text);
}

void UI_Common::ShowGetHeadHint(int head_id) {
  _getHead->SetActive(true);
  // The head id doubles as the id of a market row, which supplies the picture.
  _getHead->At<Sprite>("Head/Pic").SetSprite(DataTableManager::GetMarketData(head_id).Art);
}

void UI_Common::ShowNameTitleHint(const MarketData& title) {
  // As in TitleItem, CoinType serves as the text id of the title's name.
  Announce(*_nameTitleHint, _nameTitleHint->At("Back"), Text(title.CoinType));
  _nameTitleHint->At<Sprite>("Back/Cup").SetSprite(title.Art);
  _nameTitleHint->At<Label>("Back/Titel").SetString(kNewTitleText);
  SoundManager::Inst().PlaySound("s_clear");
}

void UI_Common::ShowLoading(bool show, float fade_delay) {
  // The loading screen has to carry a TweenAlpha, since the result is dereferenced unchecked on
  // both paths.
  TweenAlpha& fade = *_loading->Get<TweenAlpha>();
  if (show) {
    // A fade still running from an earlier hide would go on changing the alpha that is set next.
    fade.Stop();
    _loading->SetAlpha(1);
    _loading->SetActive(true);
  } else {
    // Hiding does not switch the node off here; it starts the fade after the given delay.
    fade.delay = fade_delay;
    fade.Restart();
  }
}

void UI_Common::SetProgressLoading(float value, std::string_view text, bool show) {
  Log::Info("ProgressLoading value = {}", value);
  _progressLoading->SetActive(show);
  // When hiding, the value and text are ignored, and the bar keeps what it last showed.
  if (!show) return;
  _progressLoading_text->SetText(text);
  _progressLoading_bar->SetValue(value);
}

}  // namespace zv
