/*
 * Handles the account half of the settings screen: uid and password, the code for moving to
 * another device, and changes of tag and name. Each change runs from a click through an input
 * window, local checks and a request to an answer handler. Player data is altered in that last
 * step, from the values in the answer, and ShowAccount then redraws the labels. A name change has
 * an extra dialogue and a crystal check in front.
 */
#include <fmt/core.h>

#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/input_window.h"
#include "frame/overlay/ui_common.h"
#include "frame/overlay/ui_dialog.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/utf8.h"
#include "platform/widgets/label.h"
#include "screens/home/main/player_status.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/settings/ui_setting.h"
#include "world/records/player.h"
#include "world/rules/currencies.h"
#include "world/rules/names.h"

namespace zv {
namespace {

constexpr int kBadSymbolsText = 105;
constexpr int kNotEnoughText = 133;
constexpr int kRenamedText = 147;
constexpr int kInheritCodeText = 175;
constexpr int kEnterNameText = 179;
constexpr int kNoTagText = 220;
constexpr int kEnterTagText = 221;
constexpr int kTagTooLongText = 222;
constexpr int kTagSavedText = 223;
constexpr int kRenameDialogue = 14;

constexpr int kRenameCrystals = 10;
constexpr NameRule kPlayerName{.max_length = 10};
constexpr int kMaxTagLength = 15;

}  // namespace

std::string UI_Setting::GetEncodePwd() {
  // One star for each UTF-16 unit of the password, so "abc123" becomes six stars.
  return std::string(Utf8::Utf16Length(GameMain::saveData().Pwd), '*');
}

void UI_Setting::ShowAccount() {
  const PlayerSaveData& save = GameMain::saveData();
  const Player& player = GameMain::player();
  _uid->SetText("Uid:" + FormatN0(save.Uid));
  _pwd->SetText("Pwd:" + (isShowPwd ? save.Pwd : GetEncodePwd()));
  // Shows what GetName returns, whereas the rename steps below work on the raw `player_name`.
  _name->SetText(player.GetName());
  _tag->SetText(player.player_tag.empty() ? Text(kNoTagText) : player.player_tag);
}

void UI_Setting::ClickPwd() {
  isShowPwd = !isShowPwd;
  ShowAccount();
}

void UI_Setting::ClickInheritBt(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::mainRequestHandler().SendInheritSave(Keep(&UI_Setting::OnInheritBack));
}

void UI_Setting::OnInheritBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  // The uid and password, one per line, are the two values the inherit screen asks for on the
  // other device.
  const std::string code = fmt::format("{}\n{}[-]", answer.GetInt("uid"), answer.GetText("pwd"));
  UI_Common::Inst().ShowCommonHint(Text(kInheritCodeText, {{"%a", Yellow(code)}}));
}

void UI_Setting::ClickTag() {
  UI_Common::Inst()._inputWindow->ShowClosable(Text(kEnterTagText),
                                               Weak(&UI_Setting::ConfirmChangeTag));
}

void UI_Setting::ConfirmChangeTag(const std::string& text) {
  UI_Common& common = UI_Common::Inst();
  if (text.empty()) return common.ShowCommonHint("Input nothing");
  if (!CommonFunction::CheckStrValidate(text)) return common.ShowCommonHint(kBadSymbolsText);
  // Length is counted in UTF-16 units, not bytes: 15 pass and 16 are refused. A character outside
  // the basic plane, such as many emoji, counts as two, so seven of them fit and eight do not.
  if (Utf8::Utf16Length(text) > kMaxTagLength) return common.ShowCommonHint(kTagTooLongText);
  common.ShowLoadingFlower(true);
  NetworkManager::mainRequestHandler().SendChangePlayerTag(text,
                                                           Keep(&UI_Setting::OnChangeTagBack));
}

void UI_Setting::OnChangeTagBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  // The stored tag is the one in the answer, which need not be the text that was typed.
  GameMain::player().player_tag = answer.GetText("change_tag");
  ShowAccount();
  UI_Common::Inst().ShowSideHint(Text(kTagSavedText));
}

void UI_Setting::ClickName() {
  UI_Dialog::Inst().ShowDialogue(kRenameDialogue, Weak(&UI_Setting::ClickNameAfterDia));
}

void UI_Setting::ClickNameAfterDia() {
  UI_Common& common = UI_Common::Inst();
  const Player& player = GameMain::player();
  // Read after the dialogue, so the balance is current: 9 crystals are refused, 10 are enough.
  // Nothing is deducted here.
  if (player.crystal < kRenameCrystals) return common.ShowCommonHint(kNotEnoughText);
  common._inputWindow->ShowClosable(Text(kEnterNameText), Weak(&UI_Setting::ConfirmChangeName),
                                    player.player_name);
}

void UI_Setting::ConfirmChangeName(const std::string& value) {
  UI_Common& common = UI_Common::Inst();
  // The input window opens with the current name filled in, so confirming it untouched ends here
  // with a hint and no request.
  if (value == GameMain::player().player_name) {
    return common.ShowCommonHint(Yellow(Text(kEnterNameText)));
  }
  // On a refused name the method ends without a hint of its own.
  if (!CheckName(value, kPlayerName)) return;
  common.ShowLoadingFlower(true);
  NetworkManager::mainRequestHandler().SendChangePlayerNameInSetting(
      value, Keep(&UI_Setting::ConfirmChangeNameBack));
}

void UI_Setting::ConfirmChangeNameBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  const std::string& name = answer.GetText("name");
  // The crystal balance is taken from the answer rather than reduced by the price here. Both it
  // and the name are updated before the home's status and the labels below are redrawn.
  TakeCurrencies(answer, {Coin::kCrystal});
  GameMain::player().player_name = name;
  UI_Common::Inst().ShowCommonHint(Text(kRenamedText) + "\n[00FF00]Hi~" + Verbatim(name));
  UI_Main::Inst().playerStatus->Show();
  SoundManager::Inst().PlaySound("money");
  ShowAccount();
}

}  // namespace zv
