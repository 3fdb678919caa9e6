#pragma once

#include "support/test_server.h"

namespace zv {

// What stands in the fullest home that the game is meant to run smoothly.
struct Crowd {
  int creatures = 300;
  int decorations = 100;
  int droppings = 3000;
};

// Puts the crowd into the main home of a new account: creatures of every atlas, some of them hungry
// and some with flies.
void FillHome(TestServer& server, int uid, const Crowd& crowd = {});

}  // namespace zv
