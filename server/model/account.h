#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// All that the server keeps of one player, as plain values. A field that the client is told has
// the name of its key on the wire. A tick is milliseconds since 1970.
namespace zv::server {

inline constexpr std::int64_t kSecond = 1000;
inline constexpr std::int64_t kMinute = 60 * kSecond;
inline constexpr std::int64_t kHour = 60 * kMinute;
inline constexpr std::int64_t kDay = 24 * kHour;

inline constexpr int kMainHome = 0;
inline constexpr int kFullyClean = 1000;
inline constexpr char kNoName[] = "0";

struct Player {
  int uid = 0;
  std::string player_name;  // The uid in digits until the player chooses a name.
  std::string player_tag;
  int lv = 1;
  int exp = 0;
  int poo = 0;
  int money = 0;
  int crystal = 0;
  int head_id = 0;
  int ad_flag = 0;      // 1 is ad-free.
  int succed_rate = 0;  // In thousandths.
  int equip_title = 0;
};

struct Droppings {
  int normal = 0;
  int gold = 0;
  int rainbow = 0;

  int Total() const { return normal + gold + rainbow; }
  bool operator==(const Droppings&) const = default;
};

struct Creature {
  int udid = 0;
  int data_id = 0;  // The species.
  std::string nick_name = kNoName;
  int sex = 0;
  int feed = 0;
  int feed_max = 0;
  int cur_clean = kFullyClean;
  int love = 0;
  Droppings left;  // In all its life.
  std::int64_t birth_tick = 0;
  int pocket_index = kMainHome;
  int x = 0;
  int y = 0;
};

struct Decoration {
  int id = 0;
  int item_id = 0;
  int pocket_index = kMainHome;
  int x = 0;
  int y = 0;
};

struct SubHome {
  int id = 0;
  int data_id = 0;  // The background's effect row.
  int head_id = 0;
  std::string home_name = kNoName;
};

struct Achievements {
  int total_nubi = 0;
  int total_poo = 0;
  int total_gold = 0;
  int total_crystal = 0;
  int ad_count = 0;
  int feed_count = 0;
  int feed_all_count = 0;
  int clear_all_count = 0;
  int wash_nubi = 0;
  int decorate_count = 0;
  int decorate_delete = 0;
  std::set<int> ach_record;  // Rewards taken.
};

struct Mail {
  int id = 0;
  int title_id = 0;  // A string, looked up in the reader's language.
  int item_id = 0;   // An item, or a species when item_am is 0; 0 for no attachment.
  int item_am = 0;
  std::int64_t tick = 0;
};

struct GachaCount {
  int am = 0;        // Draws.
  int free_sel = 0;  // Free picks taken.
};

struct ShopSlot {
  int id = 0;  // The market row.
  int am = 0;
  int buy = 0;
};

struct Shop {
  std::int64_t restock_tick = 0;  // Once it has come, the next look draws new slots.
  std::vector<ShopSlot> slots;
};

struct Exchange {
  std::int64_t reset_tick = 0;
  std::set<int> taken;  // Market rows.
};

struct Lottery {
  std::map<int, int> cells;  // The prize row of each opened cell.
  bool last_received = false;
};

// What starts afresh at midnight UTC.
struct Day {
  int number = 0;            // Days since 1970.
  std::map<int, int> deeds;  // Count by DailyCount.
  std::set<int> claimed_tasks;
  std::set<int> loved_creatures;
  std::map<int, int> spins;  // Count by machine.
};

enum class FriendState { AskedMe = 0, Friend = 1, AskedThem = 2 };

struct Account {
  Player player;
  bool sample = false;            // A neighbour that nobody plays.
  std::int64_t settled_tick = 0;  // Time has been applied up to here.

  Droppings home;
  // Left since the client last asked. A harvest answer must not count them, because the client
  // draws only what a poll adds.
  Droppings unseen;
  std::vector<Creature> creatures;
  std::vector<Decoration> decorations;
  std::vector<SubHome> sub_homes;
  int shown_home = kMainHome;
  std::string running_message;

  std::map<int, int> bag;                 // Amount by item.
  std::map<int, int> species_records;     // How many were ever owned, by species.
  std::map<int, int> decoration_records;  // How many were ever placed, by item.
  std::set<int> heads;
  std::set<int> titles;
  Achievements achievements;
  std::vector<Mail> mails;

  std::map<int, GachaCount> gachas;
  Shop shop;
  Exchange exchange;
  std::set<int> bought_prizes;
  Lottery lottery;
  Day today;

  std::map<int, FriendState> friends;  // By uid. The other account holds the mirror image.
  std::set<int> unread_friends;
};

inline void Befriend(Account& a, Account& b) {
  a.friends[b.player.uid] = b.friends[a.player.uid] = FriendState::Friend;
}

}  // namespace zv::server
