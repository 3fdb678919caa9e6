/*
 * Pairs the record of one chat line with the bubble that shows it, where the bubble keeps its own
 * copy in scUnit.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace zv {

class Label;
class Sprite;
class WireObject;

// One line of a private chat.
struct SingleChatUnit {
  SingleChatUnit() = default;
  explicit SingleChatUnit(const WireObject& data);
  // Compares all four fields, so equal texts with another tick or index still differ.
  bool operator==(const SingleChatUnit&) const = default;

  int index = 0;
  std::string content;
  int uid = 0;  // The sender.
  std::int64_t tick = 0;
};

// The bubble that shows it.
class FriendChatSlot : public Component {
 public:
  void Init(const SingleChatUnit& line);
  void SetHead(int head);
  void SetName(std::string_view name);
  void SetEmpty();

  // True until the first Init, and again after SetEmpty.
  bool isEmpty = true;
  SingleChatUnit scUnit;

 private:
  friend Reflect<FriendChatSlot>;

  Sprite* _head = nullptr;
  Label* _name = nullptr;
  Label* _content = nullptr;
  Label* _time = nullptr;
};

}  // namespace zv
