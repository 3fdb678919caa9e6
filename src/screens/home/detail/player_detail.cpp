/*
 * Fills the player's overview in two steps. Show writes currencies, limits, care and rating at
 * once from the local records and then asks for the sub-homes, whose panel stays hidden until
 * OnSubHomesBack has filled it. The rows come from two pools, _items and _subHomeItems, which are
 * gathered at the first opening and used again later. Show takes the focus from the home and Close
 * gives it back, so the two belong together.
 */
#include "screens/home/detail/player_detail.h"

#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/home_focus.h"
#include "frame/sound_manager.h"
#include "frame/stars.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "screens/home/detail/subhome_item.h"
#include "screens/home/main/ui_main.h"
#include "world/records/home_limits.h"
#include "world/records/nubi_manager.h"
#include "world/records/player.h"
#include "world/records/rating.h"
#include "world/records/zovevuva_home.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr int kLevelText = 149;
constexpr int kExperienceText = 169;
constexpr int kDroppingsText = 170;
constexpr int kFullnessText = 191;
constexpr int kCleanlinessText = 192;
constexpr int kCreaturesText = 215;
constexpr int kSpaceText = 216;
constexpr int kRatingText = 246;
constexpr int kTopLevel = 99;
constexpr int kPercent = 100;
constexpr float kSubHomeReach = 0.1f;

// With 12 used, a base of 50 and a bonus of 10 this gives "12/50[00FF00] (+10)"; with no bonus it
// stays "12/50".
std::string UsageText(int used, const HomeLimit& limit) {
  std::string text = std::to_string(used) + "/" + std::to_string(limit.base);
  if (limit.bonus != 0) text += "[00FF00] (+" + std::to_string(limit.bonus) + ")";
  return text;
}

}  // namespace

ZV_COMPONENT(PlayerDetail) {
  ZV_LINKS(_grid, _crystal, _money, _rateTitle, _rateValue, _stars);
  ZV_LINKS(_subHomePanel, _subHomeGrid);
  // Optional, since SeedPools fills both from the children of their grids.
  ZV_OPTIONAL_LINKS(_items, _subHomeItems);
  ZV_HANDLERS(Close, ClickSubHomeItem);
}

void PlayerDetail::Show() {
  HomeFocus::SetFocus(false);
  SoundManager::Inst().PlaySound("bt_snd1");
  UI_Main::Inst().subHomeHandler->Close();
  _crystal->SetText(FormatN0(GameMain::player().crystal));
  _money->SetText(FormatN0(GameMain::player().money));
  SetActive(true);

  if (!isInited()) SeedPools();
  // Hiding the rows hands them back to the pool, because AddItem takes hidden ones. It must come
  // after SeedPools and before the first AddItem.
  TransformUtil::HideAllChilds(_grid);
  AddProgressRows();
  AddCareRows();
  _grid->Reposition();
  ShowRating();

  // Keeps the list of an earlier opening out of sight until the new answer is in.
  _subHomePanel->SetActive(false);
  NetworkManager::gachaRequest().SendGetSubHomes(Keep(&PlayerDetail::OnSubHomesBack));
}

void PlayerDetail::Close() {
  SetActive(false);
  HomeFocus::SetFocus(true);
  SoundManager::Inst().PlaySound("bt_snd1");
}

void PlayerDetail::SeedPools() {
  _items = _grid->GetNode().Children();
  _subHomeItems = TransformUtil::FindChildComponents<SubhomeItem>(_subHomeGrid);
}

void PlayerDetail::AddProgressRows() {
  const Player& player = GameMain::player();
  AddItem(kLevelText, std::to_string(player.lv));
  AddItem(kExperienceText,
          player.lv >= kTopLevel ? "Max" : UsageText(player.exp, {player.GetLevelData().ParmB}));
  AddItem(kDroppingsText, UsageText(GameMain::home().CounterPoo(), DroppingLimit()));
  AddItem(kCreaturesText, UsageText(NubiManager::NubiAmount(), CreatureCapacity()));
  AddItem(kSpaceText, UsageText(GameMain::Inst().GetDecorateCapcity(), DecorationSpace()));
}

void PlayerDetail::AddCareRows() {
  int fullness = 0;
  int cleanliness = 0;
  for (const auto& creature : NubiManager::GetAllNubis()) {
    Log::Info("{} cleanliness {}", creature->GetName(), creature->cur_clean);
    fullness += creature->GetHungry();
    cleanliness += creature->cur_clean;
  }
  Log::Info("In all: fullness {} cleanliness {}", fullness, cleanliness);
  const int count = NubiManager::NubiAmount();
  // The sum is set against the highest possible sum, which gives the average as a fraction.
  // Fullness of 50, 75 and 100 makes 225 of 300, so 0.75 and "75%".
  AddItem(kFullnessText, Ratio(fullness, count * kPercent));
  AddItem(kCleanlinessText, Ratio(cleanliness, count * NubiUnit::kFullyClean));
}

Node& PlayerDetail::AddItem(int title_id, std::string_view text) {
  Node& row = CommonFunction::TakeHidden(_items, _grid);
  // A shown row no longer counts as hidden, so the next AddItem gets another one.
  row.SetActive(true);
  // The row may have been a care row last time, with its bar still on.
  row.At("ProgressBar").SetActive(false);
  TransformUtil::SetLabelText(row.At("text"), title_id);
  TransformUtil::SetLabelText(row.At("value"), text);
  return row;
}

void PlayerDetail::AddItem(int title_id, float fraction) {
  // The text is cut, not rounded: 0.756 reads "75%", while the bar gets the full fraction.
  const int percent = static_cast<int>(fraction * kPercent);
  Slider& bar = AddItem(title_id, std::to_string(percent) + "%").At<Slider>("ProgressBar");
  bar.SetActive(true);
  bar.SetValue(fraction);
}

void PlayerDetail::ShowRating() {
  const int rating = GameMain::player().succed_rate;
  _rateTitle->SetString(kRatingText);
  _rateValue->SetText(RatingText(rating));
  ShowStars(_stars, RatingStars(rating));
}

void PlayerDetail::OnSubHomesBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer, Indicator::None)) return;
  GameMain& game = GameMain::Inst();
  // Replaced before the rows are filled, since the sorted list below is read from the same
  // records.
  game.ReplaceSubHomes(answer);

  CommonFunction::FillRows(_subHomeItems, _subHomeGrid, game.GetSortedSubHome(),
                           [](SubhomeItem& row, const auto& sub_home) { row.Init(*sub_home); });
  // The entry that builds another sub-home takes the next hidden row, so it has to follow
  // FillRows.
  CommonFunction::TakeHidden(_subHomeItems, _subHomeGrid).SetAsCreate();
  _subHomePanel->SetActive(true);
  _subHomeGrid->Reposition();
}

void PlayerDetail::ClickSubHomeItem() {
  // At most one row gets the tap, and a tap beside them all does nothing.
  if (SubhomeItem* row = FirstHit(_subHomeItems, Axis::Both, kSubHomeReach)) row->CheckEvent();
}

}  // namespace zv
