/*
 * Declares the board, which passes taps on to its cells and gathers what they draw. The cells, the
 * server's list of draws and the odds page all refer to the same set of prizes, which is looked up
 * in the market table and not stored here.
 */
#pragma once

#include "frame/ui_singleton.h"
#include "screens/social/lottery/lottery_unit.h"

namespace zv {

class Grid;
class Label;
class LotteryInfoItem;
class LotteryItem;
class ScrollView;
class Slider;
class Texture;

// The lottery's board: one closed cell for each prize of a fixed set, and a last prize for opening
// them all.
class UI_Lottery : public UISingleton<UI_Lottery> {
 public:
  // The board's stickers, by rank.
  static constexpr std::string_view sitck_name[] = {"F", "a", "b", "c", "d", "e", "f", "c"};

  // The row that defines the lottery: see docs/content.md.
  static const MarketData& poolDef();

  void Show() override;
  void Close() override;
  // Called by a cell after it has opened itself. Updates the tally and the last prize's buttons,
  // and leaves the cell alone.
  void AddOpendStick(const LotteryUnit& unit);

 private:
  friend Reflect<UI_Lottery>;

  static std::vector<const MarketData*> Prizes();
  // Looks the group up at each call, so it can be used before the server has answered.
  static int MaxAmount() { return static_cast<int>(Prizes().size()); }
  int CurAmount() const { return static_cast<int>(lotteryUnits.size()); }
  bool IsFull() const { return CurAmount() >= MaxAmount(); }
  float DrawnShare() const;
  std::string DrawnOfAll() const;

  void LayOutCells();
  void ShowHint();
  void OnGetLotteryDatas(const WireObject& answer);
  void ClickPanel();
  void OnPanelDrag();
  void UpdateLastProgress();
  void CheckLastState();
  void ClickGetLast(Node& button);
  void OnGetLastBack(const WireObject& answer);
  void ClickInfo(Node& button);
  void CloseDetail() { ShowOddsPage(false); }
  void ShowOddsPage(bool show);
  void ClickReset(Node& button);
  void ConfirmReset();

  Label* _title = nullptr;
  Grid* _grid = nullptr;
  // Indexed by a unit's `idx`, so LayOutCells has to fill it before the draws are handled.
  std::vector<LotteryItem*> _items;
  ScrollView* _panel = nullptr;
  Node* _center = nullptr;
  Node* _poolPanel = nullptr;
  Node* _detailPanel = nullptr;
  Grid* _detailGrid = nullptr;
  std::vector<LotteryInfoItem*> _detailItems;
  Label* _detailProgress = nullptr;
  Slider* _lastProgress = nullptr;
  Label* _lastPercent = nullptr;
  Label* _counter = nullptr;
  Node* _getBt = nullptr;
  Label* _getText = nullptr;
  Node* _receivedBt = nullptr;
  Label* _receivedText = nullptr;
  Node* _light = nullptr;
  Texture* _lastBanner = nullptr;
  Node* _hint = nullptr;
  Node* resetAbleBt = nullptr;

  // One entry for each draw, whose number alone decides the progress and whether the board is
  // full.
  std::vector<LotteryUnit> lotteryUnits;
  bool reset_able = false;
  // Set from the server's answers alone, both on opening the board and on taking the last prize.
  bool last_received = false;
};

}  // namespace zv
