#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace zv {

struct DecorateUnit;
class Sprite;

// Draws one decoration of any home, the player's own or a visited one. Its template is the piece
// `Decoration`, and a subclass says `schema.Extends<DecorateView>()`.
class DecorateView : public Component {
 public:
  // Shows the record at its stored place.
  virtual void Init(std::shared_ptr<DecorateUnit> unit);
  bool Shows(const DecorateUnit& unit) const { return IsActive() && dUnit.get() == &unit; }

  std::shared_ptr<DecorateUnit> dUnit;

 protected:
  // The depth and the scale that the item asks for.
  void Stand();
  // Goes to the place in the record.
  void Place();
  // The record takes the place where this object is now.
  void StorePosition();

 private:
  friend Reflect<DecorateView>;

  Sprite* _pic = nullptr;
};

}  // namespace zv
