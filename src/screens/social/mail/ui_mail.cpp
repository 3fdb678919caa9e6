/*
 * Lists the unread mails, newest first, with a banner while the screen is open. Show hides the
 * grid and sends the request; GetUnReadMailBack sorts the mails, fills the rows and lays them out.
 * After that OnClipMove culls the rows by distance, and ClickPanel passes a tap to the row it
 * hits.
 */
#include "screens/social/mail/ui_mail.h"

#include <algorithm>

#include "frame/common_function.h"
#include "frame/hit_test.h"
#include "frame/home_focus.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/mail/mail_item.h"
#include "world/adverts/ad_manager.h"

namespace zv {
namespace {

constexpr float kRowReach = 0.1f;
constexpr float kCullDistance = 2.5f;

}  // namespace

ZV_COMPONENT(UI_Mail) {
  schema.Extends<UIScreen>();
  ZV_LINKS(_grid, _nomail, _title, _panel, _items);
  ZV_HANDLERS(RepositionGrid, OnClipMove, ClickPanel);
}

void UI_Mail::Show() {
  SetActive(true);
  ADManager::Inst().StartShowBanner();
  ADManager::Inst().ActiveTheBanner(true);
  UI_Common::Inst().ShowLoadingFlower(true);
  _grid->SetActive(false);
  _nomail->SetActive(false);
  NetworkManager::gachaRequest().SendGerUnreadMails(Keep(&UI_Mail::GetUnReadMailBack));
}

void UI_Mail::GetUnReadMailBack(const WireObject& answer) {
  const bool accepted = WireObjectUtil::Accept(answer);
  // Tested before Close, so a refusal that comes after the player has left does not close the
  // screen again.
  if (IsDestroyed()) return;
  if (!accepted) return Close();

  const WireArray& data = answer.GetArray("data");
  std::vector<MailUnit> mails(data.begin(), data.end());
  // The larger tick goes first, and mails with equal ticks keep the server's order.
  std::ranges::stable_sort(mails, std::greater(), &MailUnit::tick);

  HomeFocus::SetFocus(false);
  _grid->SetActive(true);
  _nomail->SetActive(mails.empty());
  // Has to come before RepositionGrid, which goes by each row's `isEmpty`.
  CommonFunction::CommonPutData(_items, mails);
  RepositionGrid();
}

void UI_Mail::RepositionGrid() {
  // The grid gives no place to a hidden row, so the culled ones come back first.
  for (MailItem* row : _items) row->SetActive(!row->isEmpty);
  _grid->Reposition();
  // The rows have moved, so they are culled afresh, and only now that each has its place.
  OnClipMove();
}

void UI_Mail::OnClipMove() {
  CullRows(_items, _nomail, kCullDistance, [](const MailItem& row) { return !row.isEmpty; });
}

void UI_Mail::ClickPanel() {
  MailItem* row = FirstHit(_items, Axis::Y, kRowReach);
  if (!row) return;
  TransformUtil::PlayerTweenScale(row);
  row->CheckEvent();
}

void UI_Mail::Close() {
  ADManager::Inst().ActiveTheBanner(false);
  UI_Main::Inst().Show();
  DestroySelf();
}

}  // namespace zv
