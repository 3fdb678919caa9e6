#pragma once

#include <vector>

#include "frame/player_records.h"
#include "world/sub_home_panel/sub_home_handler_item.h"

namespace zv {

class Grid;
class Label;
class Sprite;

// The home screen's panel of sub-homes. A tap on one goes there, and a creature or a decoration
// that is dropped on one moves in.
class SubHomeHandler : public Component {
 public:
  void Init();
  void Show();
  void Close() { SetActive(false); }
  bool IsShow() const { return IsActive(); }
  // Whether the pointer is on it.
  bool IsFocus() const { return IsShow() && IsMouseHoover; }

  // After the sub-homes, their order or their creatures have changed.
  void Refresh();
  void PutHomes(const SubHomeList& ordered);
  void ReCheckMain();

  // For each frame of a drag, and for its end. They do nothing while the panel is closed.
  void CheckDraging(const ZovevuvaInst& creature);
  void CheckNubiOnRelease(const ZovevuvaInst& creature);
  void CheckDecorateDraging(const DecorateItem& decoration);
  void CheckDecorateOnRelease(const DecorateItem& decoration);
  // For a drag that ends elsewhere.
  void EndDrag();

 private:
  friend Reflect<SubHomeHandler>;

  void OnDisable() override { EndDrag(); }
  void OnHover() { IsMouseHoover = true; }
  void OnRelease() { IsMouseHoover = false; }
  void ClickPanel();
  void ClickAdd();
  void ShowManager();

  void OnSubHomesBack(const WireObject& answer);
  void FollowDrag(Node& object, const std::string& sprite);
  SubHomeHandlerItem* EntryAt(Vec2 position) const;

  Grid* _grid = nullptr;
  std::vector<SubHomeHandlerItem*> _items;
  Label* _noItem = nullptr;
  Label* _msg = nullptr;       // Its parent fades it out, with its plate.
  Sprite* _carried = nullptr;  // Stands in for a dragged object, which the panel covers.
  Handle<Node> covered_;       // That object, unseen meanwhile.
  bool IsMouseHoover = false;
};

}  // namespace zv
