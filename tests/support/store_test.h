#pragma once

#include <fmt/core.h>

#include "frame/format.h"
#include "platform/widgets/scroll_view.h"
#include "server/game/messages.h"
#include "support/game_test.h"

namespace zv {

// A player who shops.
class StoreTest : public GameTest {
 protected:
  static constexpr RequestKind kGachaList{server::Cmd::kGacha, 1};
  static constexpr RequestKind kDraw{server::Cmd::kGacha, 2};
  static constexpr RequestKind kFreePick{server::Cmd::kGacha, 12};
  static constexpr RequestKind kShopList{server::Cmd::kMarket, 0};
  static constexpr RequestKind kBuy{server::Cmd::kMarket, 1};
  static constexpr RequestKind kClaim{server::Cmd::kMarket, 2};
  static constexpr RequestKind kAdFreeCheck{server::Cmd::kMarket, 3};
  static constexpr RequestKind kExchangeList{server::Cmd::kMarket, 14};
  static constexpr RequestKind kExchange{server::Cmd::kMarket, 15};

  // The tables' machines and offers, by their places on the pages.
  enum Machine { kFestival, kFirstFriend, kEveryday, kRare, kFurniture, kSnacks, kEnded };
  enum Trade { kGoldForPoo = 0, kCrystalForGold = 1, kCreatureForClovers = 6, kHeadForPoo = 8 };

  static std::string Row(Machine index) { return fmt::format("_gachaItem[{}]", +index); }
  static std::string Row(Trade index) { return fmt::format("ExchangeItem[{}]", +index); }
  static std::string Slot(int index) { return fmt::format("ShopItem[{}]", index); }

  void OpenStore() {
    if (!IsShown("UI_Main/_menuPanel")) Tap("UI_Main/_menuBt");
    Tap("_menuGrid/3");
  }
  void TapTab(int page) { Tap(fmt::format("UI_Store/_pages[{}]", page)); }

  // Scrolls its list to it first.
  void Reach(const std::string& query) {
    const Node& target = NodeOf(query);
    const Node* list = &target;
    while (!list->Get<ScrollView>()) list = list->Parent();
    list->Get<ScrollView>()->CenterOn(target);
    Wait(1);
    Tap(query);
  }

  // Closes the popup of a gained item or creature, and gives its name; empty when it is not up.
  std::string TakeReward() {
    if (!IsShown("GetItemHint")) return {};
    std::string name = TextOf("GetItemHint/_name");
    Tap("GetItemHint");
    return name;
  }

  // Replaces the shop's random shelves by these offers.
  void Stock(std::vector<server::ShopSlot> slots, int seconds = 600) {
    server_.Edit(uid(), [&](server::Account& me) {
      me.shop = {server_.now() + seconds * server::kSecond, slots};
    });
  }
};

}  // namespace zv
