/*
 * Runs one creature's slot in a room: its outline, its emoji bubble, its saved place and the way
 * it is carried. A hold begun by BeginHold ends in OnDragFinished, which starts the carry; Update
 * then follows it until it ends and Drop stores the result. Init fills the slot and SetEmpty
 * clears it, so methods that read pUnit without a check need a filled slot.
 */
#include "world/creatures/room_creature.h"

#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/circle_progress.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"
#include "world/creatures/sprite_animated.h"
#include "world/effects/emoji_pool.h"
#include "world/records/nubi_unit.h"

namespace zv {
namespace {

constexpr int kHoldToMoveText = 193;
constexpr float kHoldSeconds = 0.5f;
constexpr float kLoveSeconds = 2;
constexpr int kCarriedDepth = 8;  // In front of the other creatures.

void LogUpload(const WireObject& answer) {
  Log::Info("Position uploaded: {}", WireObjectUtil::IsSucced(answer));
}

}  // namespace

ZV_COMPONENT(RoomCreature) {
  schema.Extends<CreatureView>();
  ZV_LINKS(_blackLine);
}

void RoomCreature::Init(std::shared_ptr<NubiUnit> unit) {
  // The slot may have shown another creature, whose bubble must not pass to this one.
  ReleaseCurrentEmoji();
  CreatureView::Init(std::move(unit));
  // Copied after the base Init, which sets the picture's size for this unit.
  _blackLine->SetSprite(_pic->SpriteName());
  _blackLine->GetNode().SetScale(_pic->GetNode().Scale());
  ShowBlackLine(false);
}

void RoomCreature::SetEmpty() {
  pUnit = nullptr;
  SetActive(false);
  ReleaseCurrentEmoji();
}

bool RoomCreature::Shows(int udid) const {
  return pUnit && pUnit->udid == udid;
}

// Needs a filled slot. The creature stays put only if free roaming is off, it is not on the run
// list and a place was saved for it.
bool RoomCreature::KeepsItsPlace() const {
  const GameMain& game = GameMain::Inst();
  return !GameMain::saveData().nubi_free && !game._nubiRunList.Contains(pUnit->udid) &&
         game._nubiSavePoints.contains(pUnit->udid);
}

void RoomCreature::SetPoistion(const PointStruct& point) {
  GetNode().SetWorldPosition(point.pos);
  pUnit->point_id = point.id;
}

// Local coordinates, the same kind that RememberPosition stores, whereas the other overload takes
// a world position.
void RoomCreature::SetPoistion(int x, int y) {
  GetNode().SetLocalPosition({x, y});
}

void RoomCreature::GoToSavedPosition() {
  const NubiSavePoint& saved = GameMain::Inst().GetNubiSavePoint(pUnit->udid);
  SetPoistion(saved.x, saved.y);
  // The position may stem from a wider room.
  Xnormalized();
}

void RoomCreature::RememberPosition() const {
  GameMain::Inst().GetNubiSavePoint(pUnit->udid).SetPos(GetNode().LocalPosition());
}

void RoomCreature::ShowBlackLine(bool show) {
  outlined_ = show;
  _blackLine->SetActive(show);
  if (show) anim->React();
}

void RoomCreature::CheckEmoji() {
  if (!IsEmpty() && pUnit->IsHungry() && !curEmoji) BindEmoji("emoji_hungry");
}

void RoomCreature::ReleaseCurrentEmoji() {
  // The handle is cleared before Release, so code that Release sets off finds no current bubble.
  if (EmojiItem* bubble = std::exchange(curEmoji, nullptr).Get()) bubble->Release();
}

EmojiItem& RoomCreature::ShowLove() {
  ReleaseCurrentEmoji();
  EmojiItem& bubble = Bubbles().Show("emoji_love", WorldPosition(), kLoveSeconds);
  // The udid is bound now because the slot may show another creature when the bubble ends;
  // AfterFeed then does nothing. This bubble is not kept in curEmoji, so it does not move with a
  // carried creature.
  bubble.AddFinishEvent(Weak(&RoomCreature::AfterFeed, pUnit->udid));
  return bubble;
}

void RoomCreature::AfterFeed(int udid) {
  if (Shows(udid)) CheckEmoji();
}

void RoomCreature::BindEmoji(std::string_view key) {
  ReleaseCurrentEmoji();
  curEmoji = &Bubbles().Show(key, WorldPosition());
}

void RoomCreature::BeginHold() {
  CircleProgress& ring = *UI_Common::Inst().circleProgress;
  ring.Show(GetNode(), kHoldSeconds, Text(kHoldToMoveText), Weak(&RoomCreature::OnDragFinished));
  ring.Hidden();
}

void RoomCreature::OnDragFinished() {
  const int mode = GameMain::saveData().slide_mode;
  // Checked when the hold completes, so the setting in force at that moment decides.
  if (mode != SlideMode::kBoth && mode != SlideMode::kCreatures) {
    return Log::Info("Dragging creatures is switched off");
  }
  if (!carry_.Begin(GetNode())) return;
  TransformUtil::PlayerTweenScale(this);
  GetNode().SetDepth(kCarriedDepth);
  OnPickedUp();
}

void RoomCreature::Update() {
  // The animation keeps changing the picture, so the outline has to copy its current frame.
  if (outlined_) _blackLine->SetSprite(_pic->SpriteName());
  if (!isDraging()) return;
  if (!carry_.Follow(GetNode())) return Drop();
  MoveEmojiAlong();
  OnCarried();
}

void RoomCreature::OnDisable() {
  // A creature hidden while carried is put down without saving its place. SetEmpty clears pUnit
  // before it hides the node, so nothing here may read the record.
  carry_.End();
  GetNode().SetDepth(0);
}

void RoomCreature::Drop() {
  GetNode().SetDepth(0);
  // The place is brought within the room before it is stored, so the save and the upload both get
  // the corrected one.
  Xnormalized();
  RememberPosition();
  GameMain::SaveAll();
  const NubiSavePoint& saved = GameMain::Inst().GetNubiSavePoint(pUnit->udid);
  // The answer is only logged, so the local save stands even if the upload fails.
  NetworkManager::mainRequestHandler().UpdateNubiPosition(saved.udid, saved.x, saved.y, &LogUpload);
  // Xnormalized may have shifted the creature since the bubble last moved.
  MoveEmojiAlong();
  OnDropped();
}

void RoomCreature::MoveEmojiAlong() {
  // The bubble was placed by world position, so it has to be moved along by hand.
  if (curEmoji) curEmoji->GetNode().SetWorldPosition(WorldPosition());
}

}  // namespace zv
