/*
 * Keeps the droppings of the home as reused objects and harvests them under a held pointer. Each
 * frame of a sweep hides what the pointer passed and adds it to the pending counts by kind.
 * Lifting the pointer or disabling the pool sends these counts in one request and clears them. The
 * answer updates the home and the currencies, and may bring up an advert. Objects are hidden but
 * stay in the list, so it grows only to the highest number shown at once.
 */
#include "world/droppings/drop_pool.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/home_focus.h"
#include "frame/sound_manager.h"
#include "net/requests.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/templates/schema.h"
#include "platform/widgets/scroll_view.h"
#include "screens/home/main/home_room.h"
#include "screens/home/main/ui_main.h"
#include "world/adverts/ad_manager.h"
#include "world/effects/particle_manager.h"
#include "world/records/player.h"
#include "world/records/zovevuva_home.h"
#include "world/room/carry.h"
#include "world/rules/currencies.h"

namespace zv {
namespace {

constexpr int kMaxTilt = 30;
constexpr float kMaxPopDelay = 1;
constexpr int kUsualAdvertInterval = 500;
constexpr int kCleanerEffects = 100;
constexpr int kCleanerSounds = 20;

void Sparkle(const DropItem& item) {
  ParticleManager::Inst().LoadParticle(ParticleId::kHarvest, item.WorldPosition());
}

void PlayHarvestSound() {
  SoundManager::Inst().PlaySound("poo01");
}

// A quick finger moves far between two frames, and takes what lies on its way too.
float DistanceToStretch(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 stretch = to - from;
  const float length = glm::dot(stretch, stretch);
  // `length` is the squared length. On the way from (0, 0) to (10, 0), the point (4, 3) gives 40 /
  // 100 = 0.4, so the nearest spot is (4, 0) and the distance 3. The clamp keeps that spot between
  // the two ends, and a pointer at rest would divide by 0.
  const float along =
      length == 0 ? 0 : std::clamp(glm::dot(point - from, stretch) / length, 0.f, 1.f);
  return Distance(point, from + stretch * along);
}

}  // namespace

ZV_COMPONENT(DropPool) {
  ZV_LINKS(_grid, _itemCopy, _panel);
}

void DropPool::PutPoo(int normal, int gold, int rainbow) {
  for (DropItem* item : _items) item->SetEmpty();
  Place(normal, gold, rainbow, false);
}

void DropPool::AddPoo(int normal, int gold, int rainbow) {
  Place(normal, gold, rainbow, true);
}

void DropPool::CleanPooDemo(int count) {
  int removed = 0;
  for (DropItem* item : _items) {
    if (removed >= count) return;
    if (item->IsEmpty() || item->poo_type != PooType::Normal) continue;
    item->SetEmpty();
    // Only the first 100 sparkle and the first 20 are heard, which bounds the effects started in
    // one frame.
    if (removed < kCleanerEffects) Sparkle(*item);
    if (removed < kCleanerSounds) PlayHarvestSound();
    ++removed;
  }
}

void DropPool::CheckPooAlpha() {
  _panel->SetAlpha(GameMain::saveData().Poo_Volume);
}

void DropPool::Start() {
  const EffectData& advert = DataTableManager::GetEffDataData(EffectId::kHarvestAdvert);
  use_insert_ad = advert.ParmA == 1 && !GameMain::player().IsAdUnLocked();
  // A 0 in the data stands for the usual 500, not for an advert after each harvest.
  poo_check = advert.ParmB == 0 ? kUsualAdvertInterval : advert.ParmB;
  CheckPooAlpha();
}

void DropPool::Update() {
  const Input& input = Engine::GetInput();
  // A release and a new press between two frames would otherwise be joined into one path.
  if (input.PointerWentDown()) swept_to_.reset();
  if ((input.IsPointerHeld() || input.PointerWentDown()) && MaySweep()) {
    Sweep();
  } else {
    // A sweep that resumes after a break takes nothing between the two places.
    swept_to_.reset();
  }
  if (!input.IsPointerHeld()) SendHarvest();
}

// A screen may take the home's place in the middle of a sweep.
void DropPool::OnDisable() {
  if (!GetNode().IsDestroyed()) SendHarvest();
}

void DropPool::Place(int normal, int gold, int rainbow, bool pop_in) {
  const HomeRoom& room = *UI_Main::Inst().room;
  Random& random = Engine::GetRandom();
  // Shared by the three kinds: what lies before it is taken, so one pass through the list serves
  // them all.
  std::size_t index = 0;
  const auto place = [&](PooType kind, int count) {
    for (int i = 0; i < count; ++i) {
      DropItem& item = TakeFree(index);
      item.Show(kind);
      item.SetPos(room.RandomPosition());
      item.GetNode().SetRotation(random.Range(-kMaxTilt, kMaxTilt));
      // Has to follow Show, which stops the tween.
      if (pop_in) item.PlayTs(random.Range(0.f, kMaxPopDelay));
    }
  };
  place(PooType::Normal, normal);
  place(PooType::Gold, gold);
  place(PooType::Rainbow, rainbow);
}

DropItem& DropPool::TakeFree(std::size_t& index) {
  while (index < _items.size() && !_items[index]->IsEmpty()) ++index;
  // The new object lands exactly at `index`, so the return below fits both cases.
  if (index == _items.size()) _items.push_back(_itemCopy->Clone(*_grid).Get<DropItem>());
  return *_items[index];
}

bool DropPool::MaySweep() const {
  return HomeFocus::IsFocus() && GameMain::home().CounterPoo() > 0 &&
         UI_Main::Inst().room->HasPress();
}

void DropPool::Sweep() {
  // In the layer's own units, which spares converting thousands of positions.
  constexpr float kRadius = kTouchDistance * kLocalUnitsPerWorldUnit;
  const Vec2 pointer = _grid->ToDesignSpace().Unapply(PointerPosition() * kLocalUnitsPerWorldUnit);
  // The first frame of a sweep has no earlier place, so its path is just the pointer's own spot.
  const Vec2 from = std::exchange(swept_to_, pointer).value_or(pointer);
  const int before = poo_counter;
  for (DropItem* item : _items) {
    if (item->IsEmpty() ||
        DistanceToStretch(item->GetNode().LocalPosition(), from, pointer) > kRadius) {
      continue;
    }
    // The pending counts are cleared on sending, while `poo_counter` runs on until an advert is
    // shown.
    ++PendingCount(item->poo_type);
    ++poo_counter;
    item->SetEmpty();
    Sparkle(*item);
    PlayHarvestSound();
  }
  if (poo_counter == before) return;
  UI_Main::Inst().UpdatePoo(temp_poo_normal);
  ScrollView::HoldAround(GetNode());
}

int& DropPool::PendingCount(PooType kind) {
  if (kind == PooType::Gold) return temp_poo_gold;
  return kind == PooType::Rainbow ? temp_poo_rainbow : temp_poo_normal;
}

void DropPool::SendHarvest() {
  if (temp_poo_normal + temp_poo_gold + temp_poo_rainbow == 0) return;
  NetworkManager::mainRequestHandler().SendCropPoos(
      temp_poo_normal, temp_poo_gold, temp_poo_rainbow, Keep(&DropPool::OnHarvestBack));
  // Cleared now and not on the answer, so that what is swept meanwhile goes into the next request
  // and nothing is sent twice.
  temp_poo_normal = temp_poo_gold = temp_poo_rainbow = 0;
}

void DropPool::OnHarvestBack(const WireObject& answer) {
  const bool accepted = WireObjectUtil::Accept(answer, Indicator::None);
  if (accepted) {
    GameMain::home().SetValue(answer);
    TakeCurrencies(answer);
  }
  // The label has run ahead of the server, and the next sweep may be under way already.
  UI_Main::Inst().UpdatePoo(temp_poo_normal);

  // With a threshold of 500, the advert comes at the first accepted harvest that finds the count
  // at 501 or more.
  if (accepted && use_insert_ad && poo_counter > poo_check) {
    poo_counter = 0;
    ADManager::Inst().ShowRewardAD(ShowRewardADFinish);
  }
}

}  // namespace zv
