#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace zv {

class Label;
class Sprite;
class WireObject;

// One line of the world chat.
struct ChatUnit {
  ChatUnit() = default;
  explicit ChatUnit(const WireObject& data);

  std::string GetName() const;

  int index = 0;  // Ascending and unique.
  int uid = 0;    // 0 when no player wrote it.
  std::string name;
  std::string content;
  int head_id = 0;
  std::int64_t tick = 0;
};

// The row that shows it.
class ChatSlot : public Component {
 public:
  void Init(const ChatUnit& line);
  // Offers to befriend the sender.
  void CheckFriend();

  // Rows differ in height, so a tap is measured from here.
  Sprite* _pic = nullptr;

 private:
  friend Reflect<ChatSlot>;

  Label* _name = nullptr;
  Label* _content = nullptr;
  Label* _time = nullptr;
  ChatUnit chatData;
};

}  // namespace zv
