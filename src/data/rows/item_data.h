#pragma once

#include <string>
#include <string_view>

#include "data/rows/data_id_interface.h"

namespace zv {

// The kinds of ItemPage::kCare, which act on one creature.
namespace CareKind {
enum : int { kFood = 0, kWash = 1 };
}

// The kinds of ItemPage::kBag, which act on the whole home.
namespace ItemKind {
enum : int { kFood = 1, kCleaner = 2, kWash = 3, kDecoration = 4, kBox = 5 };
}

namespace ItemPage {
enum : int { kCare = 1, kBag = 2 };
}

// What a tap on a placed decoration opens.
namespace DecorationAction {
enum : int {
  kChat = 1,
  kCreatureBag = 2,
  kFriends = 3,
  kJukebox = 4,
  kSlotMachine = 5,
  kRunningMessage = 6,
  kLottery = 7,
};
}

namespace DecorationUse {
enum : int { kBed = 2, kToilet = 3 };
}

// One kind of item: care goods, decorations, boxes, currencies and tokens.
struct ItemData : DataIDInterFace {
  std::string Art2D;    // Sprite.
  int NameID = 0;       // String.
  int Kind = 0;         // A CareKind or an ItemKind, by Page.
  int Page = 0;         // An ItemPage.
  int StackAmount = 0;  // Decorations: a DecorationAction.
  int Lv = 0;           // Decorations: a DecorationUse.
  int Dmg = 0;          // Care items: the amount of care. Decorations: draw depth.
  int Spd = 0;          // Decorations: scale in percent, 0 for full size.
  int Dur = 0;          // Decorations: the space taken.
  int Descripts = 0;    // String, in which "%a" stands for Dmg.
  int Eff = 0;          // 1 plays the use animation.
  int Price = 0;        // Beds: extra creatures. Toilets: extra droppings. Boxes: market group.

  // Only in the client.
  bool HasArt2D = false;  // A row may leave its sprite out, which is not the same as an empty one.
  void NoteFilled(std::string_view name) { HasArt2D = HasArt2D || name == "Art2D"; }
  std::string GetName() const;
  std::string GetDiscript() const;

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("ID", ID);
    visit("Art2D", Art2D);
    visit("NameID", NameID);
    visit("Kind", Kind);
    visit("Page", Page);
    visit("StackAmount", StackAmount);
    visit("Lv", Lv);
    visit("Dmg", Dmg);
    visit("Spd", Spd);
    visit("Dur", Dur);
    visit("Descripts", Descripts);
    visit("Eff", Eff);
    visit("Price", Price);
  }
};

}  // namespace zv
