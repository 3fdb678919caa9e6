#pragma once

#include <vector>

#include "data/rows/npc_data.h"
#include "platform/scene/component.h"

namespace zv {

class Sprite;

// Plays a creature's frames on the sprite of its own node.
class SpriteAnimated : public Component {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kReaction = 1;

  // The species' picture in a room, idling if it has frames. Without them the picture breathes,
  // about whatever scale others give its node.
  void ShowSpecies(const NpcData& species);
  // Takes the group's atlas and idles. Without frames the picture stands still.
  void Animate(NpcData::Animations group);
  // Plays the reaction once, with one of its voices. False when there is none.
  bool React();

  const NpcData::Animations& AniGroup() const { return ani_group; }
  void SetAniGroup(NpcData::Animations group) { ani_group = std::move(group); }
  // An animation that the group lacks plays nothing.
  void PlayAnim(int animation);
  void PlayAnimOnce(int animation);
  void Play() { SetEnabled(true); }
  void Stop() { SetEnabled(false); }

 private:
  void Awake() override;
  void Update() override;
  int MaxIndex() const { return static_cast<int>(Sheets.size()); }
  void ShowFrame(int index);
  void Breathe();

  zv::Sprite* Sprite = nullptr;
  NpcData::Animations ani_group;
  std::vector<const DialogueData*> Sheets;  // Of the animation that plays.
  float Speed = 1;                          // Frames a second.
  float Timer = 0;
  int CurIndex = 0;
  bool play_once = false;
  Vec2 still_scale{1, 1};
  Vec2 breathed_scale{};  // The last one that Breathe set.
  float breath = 0;       // Seconds into the current breath.
};

}  // namespace zv
