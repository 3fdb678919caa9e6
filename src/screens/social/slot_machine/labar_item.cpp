/*
 * Runs one reel, which seems to turn because random symbols from the pool keep replacing the old
 * ones while the slide tween restarts, until Stop ends this and plays the landing.
 */
#include "screens/social/slot_machine/labar_item.h"

#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"

namespace zv {

ZV_COMPONENT(LabarStruct) {
  ZV_LINKS(_nubi, _item);
}

void LabarStruct::Show(const MarketData& symbol) {
  const bool is_item = IsItemSymbol(symbol);
  _item->SetActive(is_item);
  _nubi->SetActive(!is_item);
  (is_item ? _item : _nubi)->SetSprite(symbol.Art);
}

ZV_COMPONENT(LaBarItem) {
  ZV_LINKS(_pics, _light, _roll, _land);
}

void LaBarItem::Init(Symbols pool) {
  demoGroup = std::move(pool);
  RanItems();
  SetLight(false);
}

void LaBarItem::RanItems() {
  if (demoGroup.empty()) return;
  for (LabarStruct* position : _pics) position->Show(*Engine::GetRandom().Pick(demoGroup));
}

void LaBarItem::StartRan() {
  isPlaying = true;
  _land->Stop();
  _roll->Restart();
}

void LaBarItem::Stop() {
  isPlaying = false;
  _roll->Stop();
  _land->Restart();
}

// With a delay of 0.1, frames of 0.04 seconds reshuffle on the third, at 0.12. The excess is
// dropped, so a slow frame causes one reshuffle and not several.
void LaBarItem::Update() {
  if (!isPlaying) return;
  t += Engine::DeltaTime();
  if (t <= delay) return;
  t = 0;
  RanItems();
  _roll->Restart();
}

}  // namespace zv
