/*
 * Fills the update notice from a copied ServerInfo, whose flag decides whether skipping is offered
 * and whose address ClickGo opens.
 */
#include "screens/home/login/ui_update.h"

#include "frame/game_main.h"
#include "platform/system/link_opener.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"

namespace zv {
namespace {

constexpr int kUpdateString = 202;
constexpr int kSkipString = 203;
constexpr int kNoticeString = 204;

}  // namespace

ZV_COMPONENT(UI_Update) {
  ZV_LINKS(_grid, _BtUpdate, _BtSkip, _TextUpdate, _TextSkip, _TextMsg);
  ZV_HANDLERS(ClickGo, Close);
}

void UI_Update::Show(const ServerInfo& info) {
  serverInfo = info;
  Show();
  _TextUpdate->SetString(kUpdateString);
  _TextSkip->SetString(kSkipString);
  _TextMsg->SetString(kNoticeString);
  _BtUpdate->SetActive(true);
  _BtSkip->SetActive(serverInfo.Android_Flag);
  // Laid out last, once it is settled which of the two buttons are active.
  _grid->Reposition();
}

void UI_Update::ConfirmGoUrl() {
  const std::string url = serverInfo.GetUrl(GameMain::saveData().LanguageSet);
  // Without an address for the saved language the click does nothing and the window stays.
  if (!url.empty()) Engine::GetLinks().Open(url);
}

}  // namespace zv
