/*
 * Shows and changes the player's preferences, and leads to the other screens and to quitting. The
 * save record is the single source for what is drawn: a handler changes the record, directly or
 * through a manager, and ShowPreferences then redraws sliders, percentages and marks from it. Some
 * handlers store the change at once, while others leave that to Close. Close also brings the home
 * screen back, so handlers that leave for elsewhere call it first.
 */
#include "screens/social/settings/ui_setting.h"

#include <fmt/core.h>

#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/announce_info.h"
#include "platform/system/device.h"
#include "platform/system/link_opener.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "screens/home/login/ui_qa.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/ui_announce.h"
#include "world/decorations/decorate_pool.h"
#include "world/droppings/drop_pool.h"

namespace zv {
namespace {

constexpr int kExitQuestion = 245;
constexpr int kScatterQuestion = 258;
constexpr int kNoNewsText = 427;

constexpr float kExitSeconds = 0.5f;
constexpr int kTapsForDevice = 11;

// The percentage is cut, not rounded: 0.126 shows as 12%.
void ShowLevel(float value, Slider& slider, Label& percent) {
  slider.SetValue(value);
  percent.SetText(fmt::format("{}%", static_cast<int>(value * 100)));
}

}  // namespace

ZV_COMPONENT(UI_Setting) {
  schema.Extends<UIScreen>();
  ZV_LINKS(_title, _uid, _pwd, _nameTitle, _name, _tagTitle, _tag, _bgmTitle, _bgm, _bgmText,
           _soundTitle, _sound, _soundText, _pooTitle, _poo, _pooText, _btTw, _btJp, _btEn, _btCn,
           _nubi_free_text, _nubi_free_bt, _useItemAni_text, _useItemAni_bt, _useSingleMsg_text,
           _useSingleMsg_bt, _deleteDecorate_text, _deleteDecorate_bt, _announceText, _inheritText,
           _resetDecorateText);
  ZV_HANDLERS(OnBgmSlide, OnSoundSlide, OnPooSlide, ClickLan, ClickFreeNubi, ClickUseItemAnimation,
              ClickUseSingleMsg, ClickDeleteDecorate, ClickResetDecorate, ClickAnnounceBt, ClickQA,
              ClickTarnwillow, ShowDevice, ClickExit, ClickPwd, ClickInheritBt, ClickTag,
              ClickName);
}

// Also runs again after a language change, to redraw the account and preference values. Each run
// hides the password again.
void UI_Setting::Show() {
  HomeFocus::SetFocus(false);
  SetActive(true);
  isShowPwd = false;
  ShowAccount();
  ShowPreferences();
}

void UI_Setting::Close() {
  // The sliders and the free nubi switch do not store their changes themselves, so this call is
  // what keeps them.
  GameMain::SaveAll();
  UI_Main& home = UI_Main::Inst();
  // Home is shown and refreshed while this screen still exists; destroying it comes last.
  home.Show();
  home.droppool->CheckPooAlpha();
  DestroySelf();
}

void UI_Setting::ShowPreferences() {
  const PlayerSaveData& save = GameMain::saveData();
  ShowLevel(save.BGM_Volume, *_bgm, *_bgmText);
  ShowLevel(save.Sound_Volume, *_sound, *_soundText);
  ShowLevel(save.Poo_Volume, *_poo, *_pooText);
  // A button's node name is its language number in decimal, and the one equal to the saved number
  // gets the check mark.
  for (Node* button : {_btTw, _btJp, _btEn, _btCn}) {
    button->At("Check").SetActive(button->Name() == std::to_string(save.LanguageSet));
  }
  // These nodes act as marks: each is visible just while its flag is on.
  _nubi_free_bt->SetActive(save.nubi_free);
  _useItemAni_bt->SetActive(save.use_item_animation);
  _useSingleMsg_bt->SetActive(save.use_singlemag);
  _deleteDecorate_bt->SetActive(save.delete_decorate_main);
}

void UI_Setting::OnBgmSlide() {
  // The redraw reads the volume from the save, not from the slider, so the manager must have put
  // it there by the time this returns.
  SoundManager::Inst().SetBgmVolume(_bgm->Value());
  ShowPreferences();
}

void UI_Setting::OnSoundSlide() {
  SoundManager::Inst().SetSoundVolume(_sound->Value());
  ShowPreferences();
}

void UI_Setting::OnPooSlide() {
  GameMain::saveData().Poo_Volume = _poo->Value();
  ShowPreferences();
}

void UI_Setting::ClickLan(Node& button) {
  // `stoi` throws on a name that does not start with a number, so new language buttons need
  // numeric names.
  GameMain::SetLanguage(std::stoi(button.Name()));
  Show();
}

void UI_Setting::ClickFreeNubi(Node& button) {
  Flip(GameMain::saveData().nubi_free, button);
}

void UI_Setting::ClickUseItemAnimation(Node& button) {
  Flip(GameMain::saveData().use_item_animation, button);
  GameMain::SaveAll();
}

void UI_Setting::ClickUseSingleMsg(Node& button) {
  Flip(GameMain::saveData().use_singlemag, button);
  GameMain::SaveAll();
}

void UI_Setting::ClickDeleteDecorate(Node& button) {
  Flip(GameMain::saveData().delete_decorate_main, button);
  GameMain::SaveAll();
}

// Takes the saved flag by reference, so the redraw right after it already shows the new state. It
// does not write the save to storage; callers that want that call SaveAll afterwards.
void UI_Setting::Flip(bool& flag, Node& button) {
  TransformUtil::PlayerTweenScale(button);
  flag = !flag;
  ShowPreferences();
  SoundManager::Inst().PlaySound("bt_snd1");
}

void UI_Setting::ClickResetDecorate(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Common::Inst().ShowConfirmWindow(Text(kScatterQuestion),
                                      Weak(&UI_Setting::ConfirmResetDecorate));
}

void UI_Setting::ConfirmResetDecorate() {
  // The decorations are reset before Close, which then shows the home screen with the result.
  UI_Main::Inst()._decoratePool->ResetDecoratePosition();
  SoundManager::Inst().PlaySound("close");
  Close();
}

void UI_Setting::ClickAnnounceBt(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  const AnnounceInfo& news = GameMain::announceInfo();
  // Without active news the settings stay open under the hint.
  if (!news.Active) return UI_Common::Inst().ShowCommonHint(kNoNewsText);
  // Closing first puts home back, so the announcement opens after it. `news` is no part of this
  // screen and stays usable once the screen is destroyed.
  Close();
  UI_Announce::Inst().Show(news);
}

void UI_Setting::ClickQA() {
  UI_QA::Inst().Show();
}

void UI_Setting::ClickTarnwillow() {
  Engine::GetLinks().Open(Settings::Get().social_page_url);
}

void UI_Setting::ShowDevice() {
  // The first 10 taps just count; the 11th shows the details and starts the count anew. Show does
  // not reset the count, so taps add up for as long as the screen lives.
  if (++dev_count < kTapsForDevice) return;
  dev_count = 0;
  const Device& device = Engine::GetDevice();
  UI_Common::Inst().ShowCommonHint(
      fmt::format("DeviceType:{}\nDeviceModel:{}", device.type, device.model));
}

void UI_Setting::ClickExit() {
  UI_Common::Inst().ShowConfirmWindow(Text(kExitQuestion), Weak(&UI_Setting::ConfirmExit));
}

void UI_Setting::ConfirmExit() {
  GameMain::DisconnectAndQuit(kExitSeconds);
}

}  // namespace zv
