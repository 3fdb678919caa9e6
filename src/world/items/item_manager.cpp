/*
 * Takes one use of an item from the tap to its effect. CheckItemEffect looks at the stack, the
 * kind and the state of the home, then shows a hint or asks the player. A yes sends the request,
 * and the answer is applied at once or after an animation. The use travels inside the bound
 * callbacks, so no state is kept here between the steps. The caller's callback runs last.
 */
#include "world/items/item_manager.h"

#include <algorithm>
#include <optional>

#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "frame/overlay/skill_ani.h"
#include "frame/overlay/ui_common.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "world/items/item_effects.h"
#include "world/records/home_limits.h"
#include "world/records/nubi_manager.h"
#include "world/records/zovevuva_home.h"

namespace zv {
namespace {

constexpr int kNoneLeftText = 138;
constexpr int kAllFullText = 177;
constexpr int kAllCleanText = 190;
constexpr int kNoSpaceText = 217;
constexpr int kUseText = 234;
constexpr int kNoDroppingsText = 263;
constexpr int kSpaceNeededText = 354;
constexpr int kSubHomeFullText = 412;
constexpr int kOpenQuestion = 428;
constexpr int kFeedQuestion = 12004;
constexpr int kSweepQuestion = 12006;
constexpr int kWashQuestion = 12010;
constexpr int kPlaceQuestion = 12011;

constexpr int kMaxSubHomeDecorations = 100;
constexpr int kAnimated = 1;

bool HasUse(const ItemData& item, const ItemUseOptions& options) {
  if (options.care_only) return item.Kind == ItemKind::kFood || item.Kind == ItemKind::kWash;
  // Relies on the usable kinds lying side by side, from food to box. A kind added between them
  // would pass here, get the question for a box and have no effect until the switches below and in
  // ApplyItemEffect know it.
  return item.Kind >= ItemKind::kFood && item.Kind <= ItemKind::kBox;
}

bool Everyone(bool (NubiUnit::*is)() const) {
  // Also true without any creatures, as all_of holds for an empty list: food and washes are then
  // refused.
  return std::ranges::all_of(NubiManager::GetAllNubis(), is);
}

bool IsShownSubHomeFull() {
  const int home_id = GameMain::GetMainBoxId();
  // Home 0 has no such limit. Elsewhere the 100th decoration still goes in, and the 101st is
  // refused.
  return home_id != 0 &&
         std::ssize(GameMain::Inst().GetDecorateByBoxID(home_id)) >= kMaxSubHomeDecorations;
}

// The text that says why the item would do nothing now.
std::optional<int> Refusal(const ItemData& item, const ItemUseOptions& options) {
  switch (item.Kind) {
    case ItemKind::kFood:
      if (Everyone(&NubiUnit::IsFeedFull)) return kAllFullText;
      break;
    case ItemKind::kCleaner:
      if (GameMain::home().poo_normal == 0) return kNoDroppingsText;
      break;
    case ItemKind::kWash:
      if (Everyone(&NubiUnit::IsFullyClean)) return kAllCleanText;
      break;
    case ItemKind::kDecoration:
      // Dur is the space that the decoration needs. With 95 of 100 in use, one of 5 fits and one
      // of 6 is refused.
      if (GameMain::Inst().GetDecorateCapcity() + item.Dur > DecorationSpace().Total()) {
        return kNoSpaceText;
      }
      if (options.limits_sub_home && IsShownSubHomeFull()) return kSubHomeFullText;
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::string Question(const ItemData& item, const ItemUseOptions& options) {
  const std::string heading = options.names_item ? "(" + item.GetName() + ")\n" : "";
  switch (item.Kind) {
    case ItemKind::kFood:
      return heading + Text(kFeedQuestion);
    case ItemKind::kCleaner:
      return heading + Text(kSweepQuestion, {{"%a", item.Dmg}});
    case ItemKind::kWash:
      return heading + Text(kWashQuestion, {{"%a", item.Dmg}});
    case ItemKind::kDecoration:
      return heading + Text(kPlaceQuestion) + "\n" + Text(kSpaceNeededText, {{"%a", item.Dur}});
    default:
      // After HasUse only a box gets here. Its question names the item already, so the heading is
      // left out.
      return Text(kOpenQuestion, {{"%a", item.GetName()}});
  }
}

}  // namespace

void ItemManager::CheckItemEffect(int item_id, OnExcuteEvent callback,
                                  const ItemUseOptions& options) {
  if (item_id <= 0) return Log::Info("There is no item {} to use", item_id);
  UI_Common& common = UI_Common::Inst();
  const auto stack = GameMain::Inst().GetItem(item_id);
  if (!stack || stack->IsUsedUp()) return common.ShowCommonHint(kNoneLeftText);

  const ItemData& item = stack->GetData();
  if (!HasUse(item, options)) return Log::Warning("An item of kind {} has no use here", item.Kind);
  const std::optional<int> refusal = Refusal(item, options);
  // An empty refusal equals no number, so this is passed over when nothing stands in the way. The
  // case is apart because only this hint tells the caller when it closes.
  if (refusal == kNoSpaceText) {
    return common.ShowCommonHint(Yellow(Text(kNoSpaceText)), options.on_no_space);
  }
  if (refusal) return common.ShowCommonHint(*refusal);

  const Use use{item_id, std::move(callback), options};
  common.ShowConfirmWindow(Question(item, options), std::bind_front(ExcuteItemEffect, use),
                           options.on_no);
}

ItemUnit ItemManager::ExcuteItemBack(const WireObject& answer) {
  // A copy, so the caller's stack stays as the answer gave it even if the effect, such as an
  // opened box, changes the stock.
  const ItemUnit left = *GameMain::Inst().AddItem(answer.GetObject("item"));
  ApplyItemEffect(left.GetData(), answer);
  return left;
}

void ItemManager::ExcuteItemEffect(Use use) {
  use.options.on_yes.Run();
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::mainRequestHandler().SendExcuteItem(use.cache_item_uid,
                                                      std::bind_front(OnExcuteItemBack, use));
}

void ItemManager::OnExcuteItemBack(Use use, const WireObject& answer) {
  // The field holds the item id that CheckItemEffect was given.
  const ItemData& item = DataTableManager::GetItemData(use.cache_item_uid);
  const bool animated =
      use.options.animates && GameMain::saveData().use_item_animation && item.Eff == kAnimated;
  // A failed answer takes this way even for an animated item, so no animation plays for a use that
  // did not happen.
  if (!animated || !WireObjectUtil::IsSucced(answer)) {
    if (WireObjectUtil::Accept(answer)) Finish(use, answer);
    return;
  }
  // DropPool does not sweep without the focus. AfterPlayAni has to give it back.
  HomeFocus::SetFocus(false);
  UI_Common::Inst().skillAni->Show(item.Art2D, Text(kUseText) + " " + item.GetName(),
                                   std::bind_front(AfterPlayAni, use, answer));
}

void ItemManager::AfterPlayAni(Use use, const WireObject& cacheResponse) {
  // The animated way has not gone through Accept, so the flower that ExcuteItemEffect put up is
  // taken down here.
  UI_Common::Inst().ShowLoadingFlower(false);
  // Given back before Finish, so that a malformed answer cannot leave the home without it.
  HomeFocus::SetFocus(true);
  // The router, which catches this for other answers, has long returned.
  try {
    Finish(use, cacheResponse);
  } catch (const WireError& error) {
    Log::Error("Malformed item answer: {}", error.what());
  }
}

void ItemManager::Finish(Use& use, const WireObject& answer) {
  use.onExcuteItemFinished.Run(ExcuteItemBack(answer));
}

}  // namespace zv
