#pragma once

#include <array>
#include <memory>

#include "data/rows/npc_data.h"
#include "platform/scene/component.h"

namespace zv {

struct NubiUnit;
class Sprite;
class SpriteAnimated;

// Shows one creature, the player's or another's: its picture at the size of its age, its frames
// and its flies. Templates use the pieces of Pieces/home/creatures.xml.
class CreatureView : public Component {
 public:
  static constexpr std::array Feed_Sounds{"nubi_01", "nubi_02", "nubi_03"};
  static void PlayFeedSound();

  virtual void Init(std::shared_ptr<NubiUnit> unit);
  const NpcData::Animations& animations() const;

  bool ShowsFlies() const { return _flyEff && _flyEff->IsActive(); }
  void HideFlies();
  // Hides them once it is clean enough. Only Init brings them back.
  void CheckFly();

  std::shared_ptr<NubiUnit> pUnit;

 protected:
  Sprite* _pic = nullptr;
  SpriteAnimated* anim = nullptr;
  Node* _flyEff = nullptr;  // A template may leave it out.

 private:
  friend Reflect<CreatureView>;
};

}  // namespace zv
