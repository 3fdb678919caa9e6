/*
 * Declares a row that can be used again and again: Init binds a home and shows it, SetEmpty hides
 * it, and each drop method has a private callback that finishes the move.
 */
#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace zv {

class DecorateItem;
struct DecorateUnit;
class Label;
struct NubiUnit;
class Sprite;
struct SubHomeUnit;
class WireObject;
class ZovevuvaInst;

// One sub-home on the panel: a way in, for the player and for what is dropped on it.
class SubHomeHandlerItem : public Component {
 public:
  void Init(std::shared_ptr<SubHomeUnit> unit);
  // Emptiness is not stored apart: a hidden row is an empty one, and subHomeUnit keeps its last
  // home until the next Init.
  void SetEmpty() { SetActive(false); }
  bool isEmpty() const { return !IsActive(); }
  void CheckIsMainHome();

  void CheckClick();
  void ConfirmGoSubHome();
  void SetNubi(const ZovevuvaInst& creature);
  void SetDecorate(const DecorateItem& decoration);

 private:
  friend Reflect<SubHomeHandlerItem>;

  void OnPutNubiBack(const std::shared_ptr<NubiUnit>& cacheNubi,
                     const std::shared_ptr<SubHomeUnit>& target, const WireObject& answer);
  void OnPutDecorate(const std::shared_ptr<DecorateUnit>& cacheDecorate,
                     const std::shared_ptr<SubHomeUnit>& target, const WireObject& answer);

  // Init uses these widgets without a null check, so they must be linked before it runs.
  Sprite* _head = nullptr;
  Sprite* _pic = nullptr;
  Label* _name = nullptr;
  Label* _am = nullptr;
  Node* _mainBt = nullptr;
  std::shared_ptr<SubHomeUnit> subHomeUnit;
};

}  // namespace zv
