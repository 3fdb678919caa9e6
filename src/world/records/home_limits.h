#pragma once

// How much the player's homes hold, all of them together.
namespace zv {

struct HomeLimit {
  int Total() const { return base + bonus; }

  int base = 0;  // From the player's level.
  int bonus = 0;
};

// Placed beds add to it.
HomeLimit CreatureCapacity();
// Placed toilets add to it.
HomeLimit DroppingLimit();
// Each ItemId::kSpaceBonus in the bag adds to it.
HomeLimit DecorationSpace();

}  // namespace zv
