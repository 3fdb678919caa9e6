// The panel of UI_Login on which a newcomer chooses a language, a head and a name.

#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/common_function.h"
#include "frame/corutine_instance.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/random.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/sprite.h"
#include "screens/home/login/ui_login.h"

namespace zv {
namespace {

constexpr int kBadSymbolsString = 105;
constexpr int kEmptyNameString = 106;
constexpr int kConfirmNameString = 107;
constexpr int kNameTakenString = 108;
constexpr int kNameTaken = 1102;
constexpr int kOfferedAtSignUp = 1;
constexpr char kNoName[] = "0";
constexpr float kLoginDelay = 1;

// The buttons have to be named with the number of their language; std::stoi throws on a name that
// does not begin with one.
int LanguageOf(const Node& button) {
  return std::stoi(button.Name());
}

void ShowRefusal(int code) {
  UI_Common::Inst().ShowCommonHint(code == kNameTaken ? Text(kNameTakenString)
                                                      : Yellow("Error - " + std::to_string(code)));
}

}  // namespace

// Subtracts weights from the draw until nothing is left. With weights 2 and 3 the draw runs from 0
// to 5: 0, 1 and 2 give index 0, while 3, 4 and 5 give index 1. An empty list also gives 0, so
// callers test for emptiness before they use the index.
int UI_Login::RanHead(const std::vector<const MarketData*>& list) {
  int total = 0;
  for (const MarketData* head : list) total += head->P2;
  int left = Engine::GetRandom().Range(0, total + 1);
  for (int i = 0; i < std::ssize(list); ++i) {
    left -= list[i]->P2;
    if (left <= 0) return i;
  }
  return 0;
}

// Runs again after each change of language, so it clears the typed name and draws a new head as
// well as moving the check mark.
void UI_Login::ShowCreateUser() {
  _createUser->SetActive(true);
  _createUserInputer->SetValue("");
  _headList = DataTableManager::GetMarketGroup(MarketGroup::kHeads);
  // Keeps only the heads marked for sign-up; the draw and the index in _ranHeadIndex refer to this
  // shortened list.
  std::erase_if(_headList, [](const MarketData* head) { return head->P1 != kOfferedAtSignUp; });
  DrawHead();
  for (Node* button : {_btTw, _btJp, _btEn, _btCn}) {
    button->At("Check").SetActive(LanguageOf(*button) == GameMain::saveData().LanguageSet);
  }
}

void UI_Login::DrawHead() {
  // The index is kept so that CreateUser sends the very head on display.
  _ranHeadIndex = RanHead(_headList);
  _createUserHead->SetSprite(_headList.empty() ? "" : _headList[_ranHeadIndex]->Art);
}

void UI_Login::ClickLan(Node& button) {
  GameMain::SetLanguage(LanguageOf(button));
  ShowCreateUser();
}

void UI_Login::ClickHead(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  DrawHead();
}

void UI_Login::ConfirmCreateUser() {
  UI_Common& common = UI_Common::Inst();
  const std::string& name = _createUserInputer->Value();
  // Empty input gets its own message and is caught before the symbol check. A name that passes
  // both is sent only after the player confirms it.
  if (name.empty()) return common.ShowCommonHint(kEmptyNameString);
  if (!CommonFunction::CheckStrValidate(name)) return common.ShowCommonHint(kBadSymbolsString);
  common.ShowConfirmWindow(Verbatim(name) + Text(kConfirmNameString),
                           Weak(&UI_Login::SendCreateUser));
}

void UI_Login::ConfirmCreateUserWithoutName() {
  // Skips the checks and the question, since the name sent is a fixed constant and the input field
  // is not read.
  CreateUser(kNoName);
}

void UI_Login::SendCreateUser() {
  CreateUser(_createUserInputer->Value());
}

// Without a head to offer, the choice is left to the server.
void UI_Login::CreateUser(std::string_view name) {
  UI_Common::Inst().ShowLoadingFlower(true);
  const int head_id = _headList.empty() ? 0 : _headList[_ranHeadIndex]->ID;
  NetworkManager::mainRequestHandler().SendCreateUser(name, head_id,
                                                      Keep(&UI_Login::SendCreateUserBack));
}

void UI_Login::SendCreateUserBack(const WireObject& answer) {
  UI_Common::Inst().ShowLoadingFlower(false);
  // On a refusal nothing is saved and the panel stays open, so the player can try another name.
  if (!WireObjectUtil::IsSucced(answer)) return ShowRefusal(WireObjectUtil::GetErrorCode(answer));
  const int uid = answer.GetInt("uid");
  PlayerSaveData& save = GameMain::saveData();
  save.Pwd = answer.GetText("pwd");
  // Set after the password, so if reading that throws, the Uid stays as it was and no account
  // appears without its password.
  save.Uid = uid;

  // The connection is a guest's; the next one logs in with the new account.
  NetworkManager::Inst().Logout();
  UI_Common::Inst().ShowLoadingFlower(true);
  // The delayed tap finds the connection closed and opens a new one. By then the Uid is no longer
  // 0, so it leads to the login and not back to this panel.
  CorutineInstance::TimeWaitEvent(Weak(&UI_Login::ClickToStart), kLoginDelay);
  login_locker = false;
  _createUser->SetActive(false);
  GameMain::SaveAll();
}

}  // namespace zv
