/*
 * Fills the exchange page with a greeting, a list of offers and a countdown to the next list. Show
 * hides the old rows and sends the request; the answer turns each wire record into a shared
 * ExchangeStruct, starts the countdown and then shows the grid. The base page refreshes the time
 * through UpdateTime and calls RequestList again at zero, so a restock goes through the same
 * handler as the first load.
 */
#include "screens/social/store/exchange_shop_manager.h"

#include "data/data_table_manager.h"
#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/hit_test.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/random.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "screens/social/store/exchange_item.h"

namespace zv {
namespace {

constexpr int kGreetingsDialogue = 19;
constexpr float kRowReach = 0.1f;

}  // namespace

ZV_COMPONENT(ExchangeShopManager) {
  ZV_LINKS(_grid, _dia, _reset_times, _items);
  ZV_HANDLERS(ClickPanel);
}

void ExchangeShopManager::Awake() {
  RestockedPage::Awake();
  _diaGroup = DataTableManager::GetDialogueGroup(kGreetingsDialogue);
}

std::string ExchangeShopManager::AnyGreeting() const {
  if (_diaGroup.empty()) return "Hi~";
  const int count = static_cast<int>(_diaGroup.size());
  // The empty group has returned above, so there is at least one greeting to choose from.
  return Text(_diaGroup[Engine::GetRandom().Range(0, count)]->ContentID);
}

void ExchangeShopManager::Show() {
  SetActive(true);
  _dia->SetText(AnyGreeting());
  _grid->SetActive(false);
  UI_Common::Inst().ShowLoadingFlower(true);
  RequestList();
  _reset_times->SetText("");
}

void ExchangeShopManager::RequestList() {
  NetworkManager::marketRequest().SendGetExchangeShop(
      Keep(&ExchangeShopManager::OnGetExchangeShopBack));
}

void ExchangeShopManager::OnGetExchangeShopBack(const WireObject& answer) {
  // This has to come first: it is also false for a destroyed page, whose widgets must not be
  // touched below.
  if (!AcceptList(answer)) return;
  Log::Info("{}", answer.Dump());
  std::vector<ExchangeItem::Offer> offers;
  for (const WireObject& data : answer.GetArray("items")) {
    offers.push_back(std::make_shared<ExchangeStruct>(data));
  }
  StartCountdown(answer.GetInt("reset_sec"));
  CommonFunction::FillRows(_items, _grid, offers, &ExchangeItem::Init);
  _grid->SetActive(true);
  _grid->Reposition();
}

void ExchangeShopManager::UpdateTime() {
  _reset_times->SetText(TimeText());
}

void ExchangeShopManager::SetDia(std::string_view value) {
  TransformUtil::PlayerTweenScale(_dia);
  _dia->SetText(value);
}

void ExchangeShopManager::RefreshOffers() {
  for (ExchangeItem* row : _items) {
    if (row->IsActive()) row->ShowAvailability();
  }
}

void ExchangeShopManager::ClickPanel() {
  // FirstHit is given the Y axis, so this test adds X. Without it, rows side by side could not be
  // told apart.
  const auto in_column = [](const ExchangeItem& row) {
    return IsNear(row.WorldPosition(), PointerPosition(), Axis::X, kRowReach);
  };
  ExchangeItem* row = FirstHit(_items, Axis::Y, kRowReach, in_column);
  if (!row) return;
  TransformUtil::PlayerTweenScale(row);
  row->CheckEvent();
}

}  // namespace zv
