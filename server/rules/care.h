#pragma once

#include <span>
#include <vector>

#include "server/game/call.h"

// What food, soap and a broom do. Food and soap are refused when nobody needs them.
namespace zv::server {

// Returns those that needed it, and credits nobody.
std::vector<const Creature*> Wash(std::span<Creature> creatures, int amount);

// Care for the caller's own, with counters, rating and experience, which the answer tells.
std::vector<const Creature*> FeedMine(Call& call, std::span<Creature> creatures, int amount);
std::vector<const Creature*> WashMine(Call& call, std::span<Creature> creatures, int amount);

// Turns droppings of the home into currency, and answers with what is left and the currencies.
void Harvest(Call& call, const Droppings& picked);

}  // namespace zv::server
