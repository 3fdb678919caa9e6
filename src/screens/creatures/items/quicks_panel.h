#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace zv {

class Grid;
struct ItemUnit;
class Label;

// The quick-item bar inside the bag: an item dropped on it is pinned, and a tap unpins one.
class QuicksPanel : public Component {
 public:
  static constexpr int kHowToPinText = 385;

  void Init();
  void PutItems();
  void AddQuickItem(const ItemUnit& stack);

  // Whether an item at this world height is over the bar, and the swell that tells the player so.
  bool IsInRange(float y) const;
  void CheckBackScale(float y);
  void ResetBackScale() { _backScale->SetScale(1); }

 private:
  friend Reflect<QuicksPanel>;

  static void SetItem(const ItemUnit& stack, Node& entry);
  float backscale_y() const { return _backScale->WorldPosition().y; }
  void ClickPanel();

  Label* _messsage = nullptr;
  Grid* _grid = nullptr;
  std::vector<Node*> _items;  // Each is named after its item's id.
  Node* _backScale = nullptr;
};

}  // namespace zv
