#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace zv {

class Label;
class Sprite;
struct SubHomeUnit;

// The tab of one home, in the creature bag or the decoration storage.
class NubiPackPageItem : public Component {
 public:
  void SetAsMain() { Init(nullptr); }
  void Init(std::shared_ptr<SubHomeUnit> sub_home);
  // Marks the tab if `box` is its home, and brings its count up to date.
  void SetFocus(int box);
  void SetFocus2(int box) { SetFocus(box); }

  int box_id() const;
  // For a hint, which takes colour tags: a typed name stays as typed.
  std::string GetHomeName() const;

 private:
  friend Reflect<NubiPackPageItem>;

  void ShowCount();
  void ShowNubiCount(int box);
  void ShowDecorateCount(int box);

  Sprite* _back = nullptr;
  Sprite* _pic = nullptr;
  Sprite* _home = nullptr;
  Node* _sel = nullptr;
  Label* _count = nullptr;
  bool IsUseForNubi = true;
  std::shared_ptr<SubHomeUnit> subHomeUnit;  // None for the main home.
};

}  // namespace zv
