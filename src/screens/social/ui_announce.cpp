/*
 * Shows a notice with a picture and a row of buttons, each of which carries its function as the
 * name of its node. Show fills the parts, FillButton writes the names, and ClickFunBt reads them
 * back to choose what happens. The gacha button waits for a server answer before the notice gives
 * way to the store, while the lottery opens at once. Show takes the focus from the home and Close
 * returns it, so the two must stay paired.
 */
#include "screens/social/ui_announce.h"

#include <algorithm>

#include "frame/common_function.h"
#include "frame/corutine_instance.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "net/announce_info.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/lottery/ui_lottery.h"
#include "screens/social/store/ui_store.h"

namespace zv {
namespace {

constexpr char kOpenGacha[] = "1";
constexpr char kOpenLottery[] = "5";
// Matches none of the functions, so a click on a button that has no entry opens and closes
// nothing.
constexpr char kSpareButton[] = "(Empty)";

bool OnlyCloses(const std::string& function) {
  return function == "2" || function == "3" || function == "4";
}

void FillButton(Node& row, const AnnounceButton& button) {
  row.SetName(std::to_string(button.Fun));
  row.At<Sprite>("pic").SetSprite(button.Pic);
  row.At<Label>("text").SetText(button.Title);
}

}  // namespace

ZV_COMPONENT(UI_Announce) {
  schema.Extends<UIScreen>();
  ZV_LINKS(_texture, _title, _content, _display, _displayBt, _grid, _btns);
  ZV_HANDLERS(ClickFunBt, ClickDisplayAnn);
}

void UI_Announce::Show(const AnnounceInfo& info) {
  HomeFocus::SetFocus(false);
  Show();
  _title->SetText(info.Title);
  _content->SetText(info.Content);
  _displayBt->SetActive(GameMain::saveData().disable_ann);
  ShowPicture(info.Pic);
  ShowButtons(info.buttons);
}

void UI_Announce::ShowPicture(const std::string& name) {
  // A leading dot marks a built-in picture: ".news" loads "Texture/news". Any other name is
  // fetched from the notices' folder, and an empty one leaves the picture hidden.
  const bool built_in = name.starts_with('.');
  _texture->SetActive(built_in);
  if (built_in) {
    CommonFunction::LoadTextureAsset(*_texture, "Texture/" + Replace(name, ".", ""));
  } else if (!name.empty()) {
    CorutineInstance::SendGetTexture(CorutineInstance::AnnounceFolder() + name, *_texture);
  }
}

void UI_Announce::ShowButtons(const std::vector<AnnounceButton>& buttons) {
  // Clears names left by an earlier notice; FillButton then names the rows that have an entry.
  for (Node* row : _btns) row->SetName(kSpareButton);
  CommonFunction::FillRows(_btns, _grid, buttons, FillButton);
  _grid->Reposition();

  // However many the web server lists, all stay within reach.
  Node& grid = _grid->GetNode();
  const float room = grid.Parent()->Size().x;
  // Shrinks but never enlarges: with room for 600, a grid 800 wide is scaled to 0.75 and one 400
  // wide stays at 1. The size is read after Reposition so that it fits the new rows.
  grid.SetScale(room / std::max(room, grid.Size().x));
}

void UI_Announce::ClickFunBt(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  const std::string& function = button.Name();
  Log::Write(LogType::Log, function);
  if (function == kOpenGacha) {
    UI_Common::Inst().ShowLoadingFlower(true);
    NetworkManager::gachaRequest().SendGetGachaList(Keep(&UI_Announce::ShowGachaPage));
  } else if (function == kOpenLottery) {
    Close();
    UI_Lottery::Inst().Show();
  } else if (OnlyCloses(function)) {
    Close();
  }
}

void UI_Announce::ShowGachaPage(const WireObject& answer) {
  // A refusal leaves the notice open, and an answer that comes after it was closed is dropped.
  if (!WireObjectUtil::Accept(answer) || IsDestroyed()) return;
  Close();
  UI_Main::Inst().Close();
  UI_Store::Inst().ShowGacha(answer);
}

void UI_Announce::ClickDisplayAnn() {
  // A reference, so the flip changes the setting itself. The mark is lit while notices are
  // switched off.
  bool& disabled = GameMain::saveData().disable_ann;
  disabled = !disabled;
  _displayBt->SetActive(disabled);
}

void UI_Announce::Close() {
  HomeFocus::SetFocus(true);
  DestroySelf();
}

}  // namespace zv
