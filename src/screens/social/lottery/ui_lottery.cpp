/*
 * Shows the lottery's board and keeps the tally of drawn cells. Show lays out the closed cells and
 * asks the server for the draws; OnGetLotteryDatas opens those cells and fills `lotteryUnits`, to
 * which AddOpendStick adds each later draw. The progress, the counter and the buttons of the last
 * prize depend on the size of that list, so a change to it is followed by UpdateLastProgress and
 * CheckLastState.
 */
#include "screens/social/lottery/ui_lottery.h"

#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/common_function.h"
#include "frame/corutine_instance.h"
#include "frame/format.h"
#include "frame/hit_test.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/texture.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/lottery/lottery_info_item.h"
#include "screens/social/lottery/lottery_item.h"
#include "screens/social/lottery/prizes.h"
#include "world/rules/currencies.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kDrawnText = 403;
constexpr int kCannotResetText = 404;
constexpr int kResetQuestion = 406;

constexpr float kHitDistance = 0.1f;
constexpr float kSparkleDistance = 0.5f;
constexpr float kUnavailableAlpha = 0.5f;

}  // namespace

ZV_COMPONENT(UI_Lottery) {
  schema.Extends<UIScreen>();
  ZV_LINKS(_title, _grid, _items, _panel, _center, _poolPanel, _detailPanel, _detailGrid,
           _detailItems, _detailProgress, _lastProgress, _lastPercent, _counter, _getBt, _getText,
           _receivedBt, _receivedText, _light, _lastBanner, _hint, resetAbleBt);
  ZV_HANDLERS(ClickPanel, OnPanelDrag, ClickGetLast, ClickInfo, CloseDetail, ClickReset);
}

const MarketData& UI_Lottery::poolDef() {
  return DataTableManager::GetMarketData(MarketId::kLottery);
}

std::vector<const MarketData*> UI_Lottery::Prizes() {
  // The pool row's `Item` names the group whose rows are the prizes, and the size of that group is
  // the size of the board.
  return DataTableManager::GetMarketGroup(poolDef().Item);
}

float UI_Lottery::DrawnShare() const {
  // The share of one cell times the cells drawn: 20 of 80 give 1/80 * 20 = 0.25.
  return Ratio(1, MaxAmount()) * CurAmount();
}

std::string UI_Lottery::DrawnOfAll() const {
  return fmt::format("{}/{}", CurAmount(), MaxAmount());
}

void UI_Lottery::Show() {
  ShowOddsPage(false);
  UI_Main::Inst().SetActive(false);
  SetActive(true);
  LayOutCells();
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().GetLotteryList(Keep(&UI_Lottery::OnGetLotteryDatas));

  // Blank values until the answer sets the real ones. They are written after the request is sent,
  // so they count on the answer being handled later than Show.
  _lastProgress->SetValue(0);
  _lastPercent->SetText("");
  _light->SetActive(false);
  ShowHint();
  _lastBanner->SetActive(false);
  CorutineInstance::SendGetTexture(fmt::format("GachaTexture/lottery_{}.png", poolDef().Rate),
                                   *_lastBanner);
}

void UI_Lottery::Close() {
  DestroySelf();
  UI_Main::Inst().SetActive(true);
}

void UI_Lottery::LayOutCells() {
  const std::string closed = StyledName("lottery_", poolDef().Amount);
  int index = 0;
  // Cells are numbered from 0 as they are filled. A cell sends this number with its draw, and
  // OnGetLotteryDatas uses a unit's `idx` to find the cell in `_items`.
  CommonFunction::FillRows(_items, _grid, Prizes(), [&](LotteryItem& cell, const MarketData*) {
    cell.Init(closed);
    cell.SetIndex(index++);
  });
  _grid->Reposition();
  _panel->ResetPosition();
}

void UI_Lottery::ShowHint() {
  // A text's number, or 0 for no hint.
  const int hint = poolDef().P2;
  _hint->SetActive(hint != 0);
  if (hint != 0) _hint->At<Label>("text").SetString(hint);
}

void UI_Lottery::OnGetLotteryDatas(const WireObject& answer) {
  const bool accepted = WireObjectUtil::Accept(answer);
  if (IsDestroyed()) return;
  if (!accepted) return Close();

  // The answer holds the whole list, so the tally starts over instead of growing.
  lotteryUnits.clear();
  for (const WireObject& object : answer.GetArray("datas")) {
    const LotteryUnit unit(object);
    // A position off the board has no cell in `_items`, and is left out of the tally too.
    if (unit.idx < 0 || unit.idx >= MaxAmount()) continue;
    lotteryUnits.push_back(unit);
    _items[unit.idx]->Init(unit);
  }
  UpdateLastProgress();
  // Init has switched on the sparkle of each opened top prize; this leaves on just those near the
  // middle.
  OnPanelDrag();
  reset_able = answer.GetBool("reset_able");
  last_received = answer.GetBool("last_received");
  resetAbleBt->SetAlpha(reset_able ? 1 : kUnavailableAlpha);
  CheckLastState();
}

void UI_Lottery::ClickPanel() {
  LotteryItem* cell = FirstHit(_items, Axis::Both, kHitDistance);
  if (!cell) return;
  cell->CheckEvent();
  TransformUtil::PlayerTweenScale(cell);
}

void UI_Lottery::OnPanelDrag() {
  const Vec2 middle = _center->WorldPosition();
  for (LotteryItem* cell : _items) {
    cell->SetFXActive(IsNear(cell->WorldPosition(), middle, Axis::Y, kSparkleDistance));
  }
}

void UI_Lottery::AddOpendStick(const LotteryUnit& unit) {
  lotteryUnits.push_back(unit);
  UpdateLastProgress();
  CheckLastState();
}

void UI_Lottery::UpdateLastProgress() {
  _lastProgress->SetValue(DrawnShare());
  _lastPercent->SetText(FormatPercent(DrawnShare()));
  _counter->SetText(fmt::format("({})", DrawnOfAll()));
}

void UI_Lottery::CheckLastState() {
  Log::Info("b1:{}  last_received:{}", IsFull(), last_received);
  // Until the board is full neither button shows. Once it is, the first one shows, and after the
  // last prize is taken the second replaces it. The light is on in both of the latter cases.
  _getBt->SetActive(IsFull() && !last_received);
  _receivedBt->SetActive(last_received);
  _light->SetActive(IsFull() || last_received);
}

void UI_Lottery::ClickGetLast(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  // The same condition under which CheckLastState hides the button, tested again before a request
  // goes out.
  if (last_received || !IsFull()) return Log::Warning("GetLast Error");
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().OnGetLastPrice(Keep(&UI_Lottery::OnGetLastBack));
}

void UI_Lottery::OnGetLastBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  last_received = answer.GetBool("last_received");
  TakeCurrencies(answer);
  // In the pool's own row `Rate` is no rank but the id of the last prize's market row. Show builds
  // the name of the banner's picture from it too.
  const MarketData& prize = DataTableManager::GetMarketData(poolDef().Rate);
  GrantReward(Reward::FromOffer(prize), answer, RewardFrom::kLastPrize);
  CheckLastState();
  SoundManager::Inst().PlaySound("s_clear");
}

void UI_Lottery::ClickInfo(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  ShowOddsPage(true);
  CommonFunction::FillRows(
      _detailItems, _detailGrid, Prizes(), [this](LotteryInfoItem& row, const MarketData* prize) {
        row.Init(*prize);
        // Marks a prize if at least one drawn cell carries its id.
        row.SetBt(std::ranges::count(lotteryUnits, prize->ID, &LotteryUnit::market_id) > 0);
      });
  _detailGrid->Reposition();
  // With 20 cells of 80 drawn, %a becomes "20/80" and %b is formatted from 25.
  _detailProgress->SetText(
      Text(kDrawnText, {{"%a", DrawnOfAll()}, {"%b", FormatFixed(DrawnShare() * 100)}}));
}

void UI_Lottery::ShowOddsPage(bool show) {
  _detailPanel->SetActive(show);
  _poolPanel->SetActive(!show);
}

void UI_Lottery::ClickReset(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  if (!reset_able) return UI_Common::Inst().ShowCommonHint(kCannotResetText);
  UI_Common::Inst().ShowConfirmWindow(Text(kResetQuestion), Weak(&UI_Lottery::ConfirmReset));
}

void UI_Lottery::ConfirmReset() {
  Log::Info("The protocol has no request that resets the lottery");
}

}  // namespace zv
