/*
 * Loads the player's message from the server, lets the player replace it and sends the new text
 * after a confirmation. The _text label carries the draft between the steps: OnInputBack writes
 * it, ClickConfirm compares it with cur_str, and Save sends it. Show takes the focus from the home
 * and Close gives it back, so a failed load and an answered save both leave through Close.
 */
#include "screens/home/run_message/ui_set_run_message.h"

#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/home_focus.h"
#include "frame/overlay/input_window.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/utf8.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"

namespace zv {
namespace {

constexpr int kMaxLength = 100;

constexpr int kRefusedSymbolText = 105;
constexpr int kConfirmText = 127;
constexpr int kTitleText = 378;
constexpr int kTooLongText = 379;
constexpr int kSaveQuestion = 380;
constexpr int kSavedText = 381;

}  // namespace

ZV_COMPONENT(UI_SetRunMessage) {
  ZV_LINKS(_title, _text, _bttext);
  ZV_HANDLERS(Close, ClickBoard, ClickConfirm);
}

void UI_SetRunMessage::Show() {
  HomeFocus::SetFocus(false);
  _title->SetString(kTitleText);
  _bttext->SetString(kConfirmText);
  SetActive(true);
  _text->SetText("");
  NetworkManager::mainRequestHandler().SendGetRunMessage(Keep(&UI_SetRunMessage::OnLoadBack));
}

void UI_SetRunMessage::Close() {
  HomeFocus::SetFocus(true);
  DestroySelf();
}

void UI_SetRunMessage::OnLoadBack(const WireObject& answer) {
  const bool succeeded = WireObjectUtil::Accept(answer, Indicator::None);
  // The answer may come after the editor was closed, so no member is touched before this test.
  if (IsDestroyed()) return;
  if (!succeeded) return Close();
  cur_str = answer.GetText("msg");
  _text->SetText(cur_str);
}

void UI_SetRunMessage::ClickBoard() {
  UI_Common::Inst()._inputField->Show(Text(kTitleText), Weak(&UI_SetRunMessage::OnInputBack));
}

void UI_SetRunMessage::OnInputBack(const std::string& text) {
  if (text.empty()) return;
  UI_Common& overlay = UI_Common::Inst();
  // Counts UTF-16 units, so a character outside the basic plane counts twice: 50 of them just
  // pass, 51 make 102 and are refused. Line breaks count too, as they are removed later.
  if (Utf8::Utf16Length(text) > kMaxLength) return overlay.ShowCommonHint(kTooLongText);
  if (!CommonFunction::CheckStrValidate(text)) return overlay.ShowCommonHint(kRefusedSymbolText);
  _text->SetText(Replace(text, "\n", ""));
}

void UI_SetRunMessage::ClickConfirm(Node& bt) {
  TransformUtil::PlayerTweenScale(bt);
  // An unchanged text ends here, before the question and the request.
  if (_text->Text() == cur_str) return Log::Info("Same content..");
  UI_Common::Inst().ShowConfirmWindow(Text(kSaveQuestion), Weak(&UI_SetRunMessage::Save));
}

void UI_SetRunMessage::Save() {
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::mainRequestHandler().SendSetRunMessage(_text->Text(),
                                                         Keep(&UI_SetRunMessage::OnSaveBack));
}

void UI_SetRunMessage::OnSaveBack(const WireObject& answer) {
  if (WireObjectUtil::Accept(answer)) UI_Common::Inst().ShowCommonHint(kSavedText);
  SoundManager::Inst().PlaySound("s_keep");
  if (!IsDestroyed()) Close();
}

}  // namespace zv
