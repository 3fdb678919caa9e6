#pragma once

#include <memory>
#include <vector>

#include "frame/ui_singleton.h"

namespace zv {

class Grid;
class ItemSlot;
struct ItemUnit;
class Label;
class QuicksPanel;
class ScrollView;
class Sprite;

// The item bag. A tap on a stack shows its details, and a hold picks it up for the quick-item bar.
class UI_Item : public UISingleton<UI_Item> {
 public:
  void Wake() override;
  void Show() override;
  void Close() override;

 private:
  friend Reflect<UI_Item>;

  void ClickFilter(Node& button);
  void OnFilter(Node& entry);
  void MarkFilter();
  void CloseFilter() { _filter->SetActive(false); }

  void ClickPanel();
  void ClickHintUse(Node& button);
  void OnExcuteItemFinished(const ItemUnit& left);
  void CloseHint() { _hint->SetActive(false); }

  void OnPanelPress();
  void Update() override;
  bool isPress() const { return pressItemUnit != nullptr; }
  bool isDragging() const { return _dragPanel->IsActive(); }
  bool IsHeldInPlace() const;
  void StartDrag();
  void Release();

  ScrollView* _scrollView = nullptr;
  Grid* _grid = nullptr;
  std::vector<ItemSlot*> _items;
  Label* _noItem = nullptr;
  Label* _count = nullptr;
  QuicksPanel* quicksPanel = nullptr;

  Node* _filter = nullptr;
  int filterPage = 0;

  Node* _hint = nullptr;
  Label* _hintName = nullptr;
  Label* _hintDes = nullptr;
  Sprite* _hintPic = nullptr;
  Label* _hintBtText = nullptr;
  Node* _hintBt = nullptr;
  int curClickItemUid = 0;

  Node* _dragPanel = nullptr;
  Node* _dragItem = nullptr;
  Sprite* _dragPic = nullptr;
  std::shared_ptr<ItemUnit> pressItemUnit;  // Set for as long as a stack is pressed.
  float pressTimer = 0;
  Vec2 clickPos{};  // In pixels.
};

}  // namespace zv
