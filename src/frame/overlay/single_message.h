#pragma once

#include "platform/scene/component.h"

namespace zv {

class Grid;
class Label;
class Tween;

class SingleMessageItem : public Component {
 public:
  // Fades out after `delay` seconds.
  void Show(std::string_view text, float delay);

 private:
  friend Reflect<SingleMessageItem>;

  void DisableSelf();

  Label* _text = nullptr;
  Tween* _ta = nullptr;
};

// The stack of short notices, such as a line from a friend.
class SingleMessage : public Component {
 public:
  void Wake() { _items = {_refItem}; }
  void AddPost(std::string_view text);
  void RemoveOne(SingleMessageItem& item);
  void ReposionGrid();

  bool LockCupClickEvent = false;

 private:
  friend Reflect<SingleMessage>;

  SingleMessageItem* _refItem = nullptr;
  std::vector<SingleMessageItem*> _items;
  Grid* _grid = nullptr;
  Node* _pivot = nullptr;  // Where idle rows wait.
};

}  // namespace zv
