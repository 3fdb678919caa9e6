#pragma once

#include <string_view>

#include "world/creatures/creature_view.h"
#include "world/room/carry.h"

namespace zv {

class EmojiItem;
class EmojiPool;

// A place for a creature that has none of its own.
struct PointStruct {
  static constexpr int kAnywhere = 9101;

  int id = kAnywhere;
  Vec2 pos{};  // In world units.
};

// One of the player's creatures in a room: it has bubbles, and can be selected and carried.
// Rooms pool these, so whoever holds one for a while checks that it still `Shows` the creature.
class RoomCreature : public CreatureView {
 public:
  void Init(std::shared_ptr<NubiUnit> unit) override;
  virtual void SetEmpty();
  bool IsEmpty() const { return pUnit == nullptr; }
  bool Shows(int udid) const;

  // Whether it goes back to its saved position when its room is built.
  bool KeepsItsPlace() const;
  void SetPoistion(const PointStruct& point);
  void SetPoistion(int x, int y);
  void GoToSavedPosition();
  // Notes the position for the next save.
  void RememberPosition() const;
  // Keeps it inside the room.
  virtual void Xnormalized() = 0;

  // It reacts when the outline is shown.
  void ShowBlackLine(bool show);

  // Shows the hungry bubble when that is due and no other is bound.
  virtual void CheckEmoji();
  void ReleaseCurrentEmoji();
  // The bubble after being cared for. CheckEmoji follows it.
  EmojiItem& ShowLove();

  // Starts the long press that ends in OnDragFinished.
  void BeginHold();
  // Picks it up, if the slide mode allows that.
  void OnDragFinished();
  bool isDraging() const { return carry_.isDraging(); }

 protected:
  virtual EmojiPool& Bubbles() const = 0;
  virtual void OnPickedUp() {}
  virtual void OnCarried() {}
  // Its new position is saved and sent by then.
  virtual void OnDropped() {}

  void BindEmoji(std::string_view key);

 private:
  friend Reflect<RoomCreature>;

  void Update() override;
  void OnDisable() override;
  void AfterFeed(int udid);
  void Drop();
  void MoveEmojiAlong();

  Sprite* _blackLine = nullptr;
  bool outlined_ = false;  // Whether _blackLine is active, without a visit to its node each frame.
  Handle<EmojiItem> curEmoji;
  Carry carry_;
};

}  // namespace zv
