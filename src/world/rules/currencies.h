#pragma once

#include <initializer_list>
#include <string>

#include "data/rows/codes.h"

namespace zv {

class WireObject;

// The player's currencies become the answer's "poo", "money" and "crystal". For an answer that
// carries only some of them, name those. The home's labels follow.
void TakeCurrencies(const WireObject& answer,
                    std::initializer_list<int> coins = {Coin::kPoo, Coin::kMoney, Coin::kCrystal});

// A price names what it is paid with either by a Coin code or by an item id.
int OwnedCoins(int coin_type);
int OwnedItems(int item_id);

// For answers that do not return the stack that was paid from. Currencies are left to the answer.
void SpendItem(int item_id, int amount = 1);

std::string AmountText(int amount);  // "x1,250"

}  // namespace zv
