/*
 * Turns an account into JSON text and back. Each type lists its stored members once, and the
 * library's macro generates both directions from that list, with the member's name as the key.
 * Parts are listed before the types that contain them.
 */
#include "server/storage/account_json.h"

#include <nlohmann/json.hpp>

#define ZV_STORED NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT

namespace zv::server {

// A member left out of its list is silently not saved, and a renamed one no longer finds its old
// value and loads as the default.
ZV_STORED(Player, uid, player_name, player_tag, lv, exp, poo, money, crystal, head_id, ad_flag,
          succed_rate, equip_title)
ZV_STORED(Droppings, normal, gold, rainbow)
ZV_STORED(Creature, udid, data_id, nick_name, sex, feed, feed_max, cur_clean, love, left,
          birth_tick, pocket_index, x, y)
ZV_STORED(Decoration, id, item_id, pocket_index, x, y)
ZV_STORED(SubHome, id, data_id, head_id, home_name)
ZV_STORED(Achievements, total_nubi, total_poo, total_gold, total_crystal, ad_count, feed_count,
          feed_all_count, clear_all_count, wash_nubi, decorate_count, decorate_delete, ach_record)
ZV_STORED(Mail, id, title_id, item_id, item_am, tick)
ZV_STORED(GachaCount, am, free_sel)
ZV_STORED(ShopSlot, id, am, buy)
ZV_STORED(Shop, restock_tick, slots)
ZV_STORED(Exchange, reset_tick, taken)
ZV_STORED(Lottery, cells, last_received)
ZV_STORED(Day, number, deeds, claimed_tasks, loved_creatures, spins)
ZV_STORED(Account, player, sample, settled_tick, home, unseen, creatures, decorations, sub_homes,
          shown_home, running_message, bag, species_records, decoration_records, heads, titles,
          achievements, mails, gachas, shop, exchange, bought_prizes, lottery, today, friends,
          unread_friends)

std::string AccountToJson(const Account& account) {
  // Throws if a string is not valid UTF-8.
  return nlohmann::json(account).dump();
}

Account AccountFromJson(const std::string& text) {
  // Malformed or empty text throws, as does a value of the wrong type.
  return nlohmann::json::parse(text).get<Account>();
}

}  // namespace zv::server
