#pragma once

#include "platform/base/once.h"
#include "platform/wire/wire_object.h"
#include "world/records/item_unit.h"

namespace zv {

// Where a place that uses items differs from the item bag, which takes the defaults.
struct ItemUseOptions {
  // The creature bag: only food and washes, no name above the question, and no animation.
  bool care_only = false;
  bool names_item = true;
  bool animates = true;
  // The quick bar: a sub-home that serves as the main home takes only so many decorations.
  bool limits_sub_home = false;

  Once<> on_no_space{};  // The hint that a decoration does not fit has been closed.
  Once<> on_yes{};       // Before the request goes out.
  Once<> on_no{};
};

// Uses an item that acts on the whole home: check, question, request, animation, effect.
class ItemManager {
 public:
  // Gets the stack that is left, once the use has been applied. A screen passes `Weak(...)`: the
  // use goes on without it.
  using OnExcuteEvent = Once<const ItemUnit&>;

  // Refuses with a hint, or asks the player and goes on from there.
  static void CheckItemEffect(int item_id, OnExcuteEvent callback,
                              const ItemUseOptions& options = {});
  // Applies a successful answer to the records and the home, and gives the stack that is left.
  static ItemUnit ExcuteItemBack(const WireObject& answer);

 private:
  // One use, handed from step to step, so that a second cannot take over the first's answer.
  struct Use {
    int cache_item_uid;
    OnExcuteEvent onExcuteItemFinished;
    ItemUseOptions options;
  };

  static void ExcuteItemEffect(Use use);
  static void OnExcuteItemBack(Use use, const WireObject& answer);
  static void AfterPlayAni(Use use, const WireObject& cacheResponse);
  static void Finish(Use& use, const WireObject& answer);
};

}  // namespace zv
