#pragma once

#include "platform/wire/wire_object.h"

// Records as the server sends them, for tests that need no server.
namespace zv {

// Newborn, unnamed, full and clean, in the main home.
inline WireObject WireCreature(int udid, int species = 1001) {
  WireObject creature;
  for (const char* key : {"sex", "lv", "exp", "iv", "poo", "poo_gold", "poo_rainbow", "birth_tick",
                          "age_tick", "love", "uid", "dps", "pocket_index", "x", "y"}) {
    creature.PutInt(key, 0);
  }
  creature.PutInt("udid", udid).PutInt("data_id", species).PutText("nick_name", "0");
  return creature.PutInt("feed", 20).PutInt("feed_max", 20).PutInt("cur_clean", 1000);
}

inline WireObject WireStack(int item_id, int amount) {
  return WireObject().PutInt("data_id", item_id).PutInt("amount", amount);
}

inline WireObject WireDecoration(int id, int item_id, int home = 0) {
  WireObject decoration;
  decoration.PutInt("id", id).PutInt("item_id", item_id).PutInt("pocket_index", home);
  return decoration.PutInt("x", 0).PutInt("y", 0);
}

inline WireObject WireSubHome(int id, std::string_view name = "0") {
  WireObject sub_home;
  sub_home.PutInt("id", id).PutText("home_name", name);
  return sub_home.PutInt("data_id", 54001).PutInt("head_id", 20002);
}

}  // namespace zv
