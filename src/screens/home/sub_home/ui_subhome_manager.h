#pragma once

#include <vector>

#include "frame/player_records.h"
#include "frame/ui_singleton.h"

namespace zv {

class Grid;
class Label;
class ScrollView;
class Sprite;

class SubhomeSortItem : public Component {
 public:
  void Init(std::shared_ptr<SubHomeUnit> unit);
  void SetEmpty() { SetActive(false); }

  std::shared_ptr<SubHomeUnit> subHomeUnit;

 private:
  friend Reflect<SubhomeSortItem>;

  Sprite* _pic = nullptr;
  Sprite* _bg = nullptr;
  Label* _name = nullptr;
  Label* _count = nullptr;
};

// The order of the sub-homes: a row is held, and dropped on the one to swap with. The order is
// known to this device alone.
class UI_SubhomeManager : public UISingleton<UI_SubhomeManager> {
 public:
  void Show() override;
  void Close() override;

 private:
  friend Reflect<UI_SubhomeManager>;

  void OnSubHomesBack(const WireObject& answer);
  void PutHomes(const SubHomeList& sorted);

  void OnPanelPress();
  void OnPressFinished();
  void Update() override;
  bool isPress() const { return _dragItem->IsActive(); }
  void FollowPointer();
  void Release();
  // None outside the list's window.
  SubhomeSortItem* RowAt(Vec2 position) const;

  Label* _title = nullptr;
  Label* _tip = nullptr;
  Label* _count = nullptr;
  ScrollView* _scrollView = nullptr;
  Grid* _grid = nullptr;
  std::vector<SubhomeSortItem*> _items;

  Node* _dragItem = nullptr;  // The floating copy of the held row.
  Node* _dragPoint = nullptr;
  Sprite* _dragItemBg = nullptr;
  Sprite* _dragItemPic = nullptr;
  Label* _dragItemName = nullptr;
  SubhomeSortItem* _dragTarget = nullptr;
};

}  // namespace zv
