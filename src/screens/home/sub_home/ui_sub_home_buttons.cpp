/*
 * Handles the buttons of the sub-home screen: renaming, changing the picture, ordering, choosing
 * the main home, deleting and opening the quick move. Each handler first acknowledges the press,
 * then checks whether the action is allowed. Changes that need the server go through a window or
 * picker, then a request, then an On...Back method that alone alters the records. Since an answer
 * can arrive after the screen has closed, those methods carry the unit or id they were sent for.
 */
#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/head_list.h"
#include "frame/overlay/input_window.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/widgets/tween.h"
#include "screens/creatures/quick_move/ui_quick_nubi_in_home.h"
#include "screens/home/main/slide_switch.h"
#include "screens/home/main/ui_main.h"
#include "screens/home/sub_home/ui_sub_home.h"
#include "world/records/sub_home_unit.h"
#include "world/room/moving_house.h"
#include "world/rules/names.h"
#include "world/rules/owned_heads.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr int kNameTitle = 316;
constexpr int kSwitchedOffText = 340;
constexpr int kHasCreaturesText = 372;
constexpr int kHasDecorationsText = 373;
constexpr int kDeleteQuestion = 374;
constexpr int kDeletedText = 375;
constexpr int kLaterText = 376;
constexpr int kEarlierText = 377;
constexpr int kNowMainText = 393;
constexpr int kNoLongerMainText = 394;
constexpr int kMainStaysText = 409;

constexpr NameRule kNameRule{.max_length = 10};

// Whether the tables allow this change. If not, the player is told.
bool CheckSwitchedOn(int effect_id) {
  if (DataTableManager::GetEffDataData(effect_id).ParmA != 0) return true;
  UI_Common::Inst().ShowCommonHint(Yellow("[Warring]" + Text(kSwitchedOffText)));
  return false;
}

// Used when the home still holds something; the hint names what.
void RefuseDelete(int text_id) {
  UI_Common::Inst().ShowCommonHint(text_id);
  SoundManager::Inst().PlaySound("duck_01");
}

}  // namespace

// Restarting the status tween on each press gives it its full run again.
void UI_SubHome::Acknowledge(Node& button) {
  _statusTA->Restart();
  TransformUtil::PlayerTweenScale(button);
}

void UI_SubHome::ClickChangeName(Node& button) {
  Acknowledge(button);
  if (!CheckSwitchedOn(EffectId::kRename)) return;
  UI_Common::Inst()._inputWindow->ShowClosable(Text(kNameTitle),
                                               Weak(&UI_SubHome::OnInputNameBack));
}

void UI_SubHome::OnInputNameBack(const std::string& text) {
  // An unchanged name ends here too, so no request is sent for it.
  if (!CheckName(text, kNameRule) || text == subHomeUnit->home_name) return;
  UI_Common::Inst().ShowSmallLoading(true);
  // The unit and the text are bound to the request, so the answer is applied to the home and name
  // that were sent, whatever is on screen by then.
  NetworkManager::gachaRequest().ChangeSubHomeName(
      subHomeUnit->id, text, Keep(&UI_SubHome::OnChangeNameBack, subHomeUnit, text));
}

void UI_SubHome::OnChangeNameBack(const std::shared_ptr<SubHomeUnit>& unit,
                                  const std::string& cache_sel_chname, const WireObject& answer) {
  // A refused answer leaves the old name in place, as nothing was changed in advance.
  if (!WireObjectUtil::Accept(answer, Indicator::Small)) return;
  unit->home_name = cache_sel_chname;
  ShowNewIdentity();
}

void UI_SubHome::ClickChangePic(Node& button) {
  Acknowledge(button);
  // The picker opens from a callback, as the list of heads may first have to be made ready.
  if (CheckSwitchedOn(EffectId::kPictureChange)) WithHeadList(Weak(&UI_SubHome::ShowHeadPicker));
}

void UI_SubHome::ShowHeadPicker() {
  UI_Common::Inst().headList->ShowWithoutTitle(GameMain::Inst()._headList,
                                               Weak(&UI_SubHome::OnHeadSelect));
}

void UI_SubHome::OnHeadSelect(int head_id) {
  Log::Info("OnHeadSelect {}", head_id);
  UI_Common::Inst().ShowSmallLoading(true);
  NetworkManager::gachaRequest().ChangeSubHomeHead(
      subHomeUnit->id, head_id, Keep(&UI_SubHome::OnChangeHeadBack, subHomeUnit, head_id));
}

// Works like the name's answer: the record changes first, then ShowNewIdentity redraws from it.
void UI_SubHome::OnChangeHeadBack(const std::shared_ptr<SubHomeUnit>& unit, int cache_sel_head,
                                  const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer, Indicator::Small)) return;
  unit->head_id = cache_sel_head;
  ShowNewIdentity();
}

// The small indicator lets the player leave, or come back, before the answer.
void UI_SubHome::ShowNewIdentity() {
  SoundManager::Inst().PlaySound("s_clear");
  UI_Main::Inst().subHomeHandler->Refresh();
  // Asks for the instance now open instead of using this one, which may have been destroyed. If
  // the open screen shows another home, ShowIdentity just redraws that one.
  if (UI_SubHome* open = FindInst()) open->ShowIdentity();
}

void UI_SubHome::ClickPivot(Node& button) {
  Acknowledge(button);
  SoundManager::Inst().PlaySound("s_put");
  const bool later = button.Name() == "Add";
  UI_Common::Inst().ShowSideHint(Text(later ? kLaterText : kEarlierText));
  // The button's name picks the direction: with a value of 4, "Add" gives 5 and any other button
  // gives 3. Only this home's value moves, not its neighbours'.
  GameMain::Inst().GetSubHomeSortData(subHomeUnit->id).value += later ? 1 : -1;
}

// Works as a toggle: pressing it on the main home goes back to kMainHomeId.
void UI_SubHome::SetAsMainHome(Node& button) {
  Acknowledge(button);
  GameMain::saveData().main_box_id = IsMainHome() ? kMainHomeId : subHomeUnit->id;
  // Asked again after the write above, so the hint tells the new state and not the one before the
  // press.
  UI_Common::Inst().ShowCommonHint(IsMainHome() ? kNowMainText : kNoLongerMainText);
  ShowIdentity();
  GameMain::SaveAll();
  // The home screen and its panel read the new choice, so they are told after it is set and saved.
  UI_Main::Inst().subHomeHandler->ReCheckMain();
  UI_Main::Inst().ReCheckHomeBack();
}

// The main home is refused first, then a home with creatures, then one with decorations. Only the
// first reason met is shown, and the question appears only for a home that passes all three.
void UI_SubHome::ClickDelete(Node& button) {
  Acknowledge(button);
  SoundManager::Inst().PlaySound("s_put");
  if (IsMainHome()) return UI_Common::Inst().ShowCommonHint(kMainStaysText);
  if (subHomeUnit->CreatureCount() > 0) return RefuseDelete(kHasCreaturesText);
  if (!GameMain::Inst().GetDecorateByBoxID(subHomeUnit->id).empty()) {
    return RefuseDelete(kHasDecorationsText);
  }
  UI_Common::Inst().ShowConfirmWindow(Text(kDeleteQuestion), Weak(&UI_SubHome::ConfirmDelete));
}

void UI_SubHome::ConfirmDelete() {
  UI_Common::Inst().ShowLoadingFlower(true);
  // The id is bound by value, so the answer needs no unit to know which home to remove.
  NetworkManager::gachaRequest().SendDeleteSubHome(
      subHomeUnit->id, Keep(&UI_SubHome::OnDeleteBack, subHomeUnit->id));
}

void UI_SubHome::OnDeleteBack(int id, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  // The record goes before the panel is redrawn, or the deleted home would be listed again.
  GameMain::Inst().DeleteSubHome(id);
  SubHomeHandler& panel = *UI_Main::Inst().subHomeHandler;
  // The player may have left before the answer. Then only the panel's list is refreshed; otherwise
  // this screen closes, since its home no longer exists, and the panel is shown.
  if (IsDestroyed()) {
    panel.Refresh();
  } else {
    Close();
    panel.Show();
  }
  SoundManager::Inst().PlaySound("s_keep");
  UI_Common::Inst().ShowCommonHint(kDeletedText);
}

void UI_SubHome::ClickEnableSlide(Node& button) {
  Acknowledge(button);
  // The mode is advanced once and the result handed to both switches, so this screen and the home
  // screen show the same one.
  const int mode = AdvanceSlideMode();
  ShowSlideMode(*_SlideSwitch, mode);
  UI_Main::Inst().SetSlideSwitch(mode);
}

void UI_SubHome::ClickMassage(Node& button) {
  Acknowledge(button);
  SoundManager::Inst().PlaySound("s_put");
}

void UI_SubHome::ClickQuickNubi(Node& button) {
  Acknowledge(button);
  UI_QuickNubiInHome::Inst().Show(subHomeUnit->id);
}

}  // namespace zv
