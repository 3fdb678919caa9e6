/*
 * Fills an account on the server with as many creatures, decorations and droppings as asked for,
 * varying them by index so that each run gives the same home.
 */
#include "support/crowd.h"

namespace zv {
namespace {

constexpr int kFirstId = 9000;
constexpr int kFirstSpecies = 1001;
constexpr int kSpeciesCount = 24;
constexpr int kFurniture[] = {501, 511, 521, 549, 551, 561, 563, 571, 575};

}  // namespace

void FillHome(TestServer& server, int uid, const Crowd& crowd) {
  server.GiveCreature(uid);
  server.Edit(uid, [&](server::Account& account) {
    // The creature just given is the model for the copies and counts as the first, so 300 needs
    // only 299 more.
    for (int i = 1; i < crowd.creatures; ++i) {
      server::Creature creature = account.creatures.front();
      creature.udid = kFirstId + i;
      // Goes round 24 species: index 1 gives 1002, 23 gives 1024 and 24 gives 1001.
      creature.data_id = kFirstSpecies + i % kSpeciesCount;
      creature.feed = i % 8;
      creature.cur_clean = i % 300;
      account.creatures.push_back(creature);
    }
    for (int i = 0; i < crowd.decorations; ++i) {
      account.decorations.push_back(
          {.id = kFirstId + i, .item_id = kFurniture[i % std::ssize(kFurniture)]});
    }
    const int gold = crowd.droppings / 20;
    const int rainbow = crowd.droppings / 60;
    // The three kinds add up to the total: 3000 droppings make 150 gold, 50 rainbow and 2800 plain
    // ones.
    account.home = {crowd.droppings - gold - rainbow, gold, rainbow};
  });
}

}  // namespace zv
