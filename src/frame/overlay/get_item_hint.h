#pragma once

#include <string_view>
#include <vector>

#include "platform/base/once.h"
#include "platform/scene/component.h"

namespace zv {

class Grid;
struct ItemUnit;
class Label;
struct NubiUnit;
class Sprite;

// The popup that presents an item or a creature that the player has just got.
class GetItemHint : public Component {
 public:
  using OnClose = Once<>;

  void Show(const ItemUnit& stack, int amount, OnClose on_close = {});
  void Show(const ItemUnit& stack, OnClose on_close = {});
  void Show(const NubiUnit& creature, OnClose on_close = {});

  // These three last until the next Show.
  void SetTitle(int text_id);
  void ShowMsg(std::string_view text);
  // The button becomes the only way to close it.
  void ShowCloseBt();

  void Close();
  void CloseFromCloseBt();

 private:
  friend Reflect<GetItemHint>;

  void ShowStars(int count);
  void Open(int title_id, std::string_view name, bool rainbow, OnClose on_close);
  void Dismiss();

  Label* _title = nullptr;
  Sprite* _nubi = nullptr;
  Sprite* _item = nullptr;
  Label* _itemAm = nullptr;
  Label* _name = nullptr;
  Grid* _grid = nullptr;
  std::vector<Node*> _star;
  Node* _closeBt = nullptr;
  Label* _Msg = nullptr;
  Node* _normalLight = nullptr;
  Node* _rainbowLight = nullptr;
  Node* _tapHint = nullptr;
  OnClose onClose;
};

}  // namespace zv
