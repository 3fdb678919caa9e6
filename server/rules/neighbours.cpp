/*
 * Fills the world with a few sample homes that players can visit. AddMissingNeighbours walks a
 * fixed table and gives each row the next uid, and MoveIn creates the accounts that are not there
 * yet. MoveIn starts from an ordinary new account and overwrites its profile, then Furnish adds
 * decorations, creatures and perhaps a sub home.
 */
#include "server/rules/neighbours.h"

#include <array>

#include "server/rules/belongings.h"
#include "server/rules/new_account.h"

namespace zv::server {
namespace {

struct Neighbour {
  const char* name;
  int level;
  int rating;
  int head;
  int title;
  // Feeds the lifetime harvest totals only, not the droppings at home or the purse.
  Droppings harvested;
  std::vector<int> species;
  std::vector<int> decorations;
  int sub_home;  // A background, or 0.
  const char* message;
};

std::array<Neighbour, kNeighbourCount> Neighbours() {
  // A row's position decides its uid, so reordering rows would not match accounts that already
  // exist. The array has kNeighbourCount places, and a count above the number of rows would add
  // blank neighbours.
  return {{
      {"Marigold",
       24,
       960,
       20022,
       56003,
       {5200, 410, 62},
       {1022, 1016, 1009, 1002, 1007},
       {555, 502, 575, 552},
       54005,
       "Come in, the tea is still warm!"},
      {"Barnaby",
       12,
       740,
       20017,
       56007,
       {1800, 95, 21},
       {1017, 1011, 1004},
       {562, 563, 511},
       54002,
       "Mind your step. They have just had lunch."},
      {"Juniper", 6, 560, 20010, 56002, {420, 30, 3}, {1010, 1003}, {553, 571}, 0, ""},
      {"Otto", 2, 300, 20001, 0, {45, 2, 1}, {1001}, {551}, 0, ""},
  }};
}

// The local x of the n-th thing in a row that grows from the middle to both sides.
int SpreadOut(std::size_t n, int pitch) {
  // For n = 0, 1, 2, 3, 4 the result is 0, 1, -1, 2 and -2 times the pitch.
  const int steps = static_cast<int>(n + 1) / 2;
  return (n % 2 ? steps : -steps) * pitch;
}

void Furnish(Transaction& tx, Account& account, const Neighbour& neighbour) {
  constexpr int kHundredths = 100;
  constexpr int kDecorationPitch = 380;
  constexpr int kDecorationY = -60;
  constexpr int kCreaturePitch = 290;
  constexpr int kCreatureY = -380;
  // Far below the cleanliness a newborn starts with.
  constexpr int kDirty = 80;

  for (std::size_t n = 0; n < neighbour.decorations.size(); ++n) {
    Decoration& decoration = PlaceDecoration(tx, account, neighbour.decorations[n]);
    // Decorations are placed in hundredths and creatures in whole units. The second decoration
    // gets x = 380 * 100 = 38000.
    decoration.x = SpreadOut(n, kDecorationPitch) * kHundredths;
    decoration.y = kDecorationY * kHundredths;
  }
  // Each neighbour needs at least one species, because front() and back() are used below.
  for (std::size_t n = 0; n < neighbour.species.size(); ++n) {
    Creature& creature = GiveCreature(tx, account, neighbour.species[n]);
    // Makes the creature as many days old as the neighbour's level, so 24 days for level 24.
    creature.birth_tick -= neighbour.level * kDay;
    creature.x = SpreadOut(n, kCreaturePitch);
    creature.y = kCreatureY;
  }
  // Something for a visiting friend to do.
  account.creatures.front().cur_clean = kDirty;
  // The last creature moves into the new sub home, linked by its id.
  if (neighbour.sub_home) {
    account.creatures.back().pocket_index = AddSubHome(tx, account, neighbour.sub_home).id;
  }
}

void MoveIn(Transaction& tx, int uid, const Neighbour& neighbour) {
  // This sets a name, a rating and a head of its own, so the row's values have to come after it.
  Account& account = CreateAccount(tx, uid);
  account.sample = true;
  account.player.player_name = neighbour.name;
  account.player.player_tag = "Sample player";
  account.player.lv = neighbour.level;
  account.player.succed_rate = neighbour.rating;
  // Set before Furnish, because AddSubHome copies the head into the sub home.
  account.player.head_id = neighbour.head;
  account.player.equip_title = neighbour.title;
  account.achievements.total_poo = neighbour.harvested.normal;
  account.achievements.total_gold = neighbour.harvested.gold;
  account.achievements.total_crystal = neighbour.harvested.rainbow;
  account.running_message = neighbour.message;
  Furnish(tx, account, neighbour);
}

}  // namespace

void AddMissingNeighbours(Transaction& tx) {
  int uid = kFirstNeighbour;
  for (const Neighbour& neighbour : Neighbours()) {
    if (!tx.store.HasAccount(uid)) MoveIn(tx, uid, neighbour);
    // Advances for existing accounts too, so that each row keeps its uid.
    ++uid;
  }
}

}  // namespace zv::server
