/*
 * Keeps the player's balances and item stacks in step with what the server reports or what was
 * just paid.
 */
#include "world/rules/currencies.h"

#include <algorithm>

#include "frame/format.h"
#include "frame/game_main.h"
#include "platform/wire/wire_object.h"
#include "screens/home/main/ui_main.h"
#include "world/records/item_unit.h"
#include "world/records/player.h"

namespace zv {

void TakeCurrencies(const WireObject& answer, std::initializer_list<int> coins) {
  Player& player = GameMain::player();
  const auto read = [&](int coin, std::string_view key) {
    // A currency that is not named keeps its balance: with only Coin::kMoney listed, "money" is
    // read from the answer, while poo and crystal are written back unchanged.
    const bool carried = std::ranges::find(coins, coin) != coins.end();
    return carried ? answer.GetInt(key) : player.GetCoinByType(coin);
  };
  const int poo = read(Coin::kPoo, "poo");
  const int money = read(Coin::kMoney, "money");
  const int crystal = read(Coin::kCrystal, "crystal");

  player.poo = poo;
  player.money = money;
  player.crystal = crystal;
  // The home screen may not exist at this moment, hence the lookup that can give null.
  if (UI_Main* home = UI_Main::FindInst()) home->UpdatePoo();
}

int OwnedCoins(int coin_type) {
  return GameMain::player().GetCoinByType(coin_type);
}

int OwnedItems(int item_id) {
  return GameMain::Inst().FindItemAmountByID(item_id);
}

void SpendItem(int item_id, int amount) {
  if (const auto stack = GameMain::Inst().GetItem(item_id)) {
    // Takes at most what is there: 5 from a stack of 3 removes 3. An unknown item is passed over.
    stack->AddAmonut(-std::min(amount, stack->amount));
  }
}

std::string AmountText(int amount) {
  return "x" + FormatN0(amount);
}

}  // namespace zv
