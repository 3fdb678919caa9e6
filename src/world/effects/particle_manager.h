#pragma once

#include <map>
#include <vector>

#include "platform/scene/service.h"

namespace zv {

namespace ParticleId {
enum : int { kNone = 0, kHarvest = 1, kWash = 2, kSwat = 3 };
}

// Plays the effects of "Particles/" in front of the screens. An effect hides itself at its end,
// and is used again from then on.
class ParticleManager : public Service<ParticleManager> {
 public:
  // A new instance that is not pooled; none when there is no such effect.
  static Node* Instantiate(int id, Node& parent);

  // None when there is no such effect.
  Node* LoadParticle(int id);
  Node* LoadParticle(int id, Vec2 position);

 private:
  std::map<int, std::vector<Node*>> pool;  // Its own children.
};

}  // namespace zv
