#pragma once

#include <string>

namespace zv {

// What a player may send to the world chat or to a friend, and how often.
class ChatSendRules {
 public:
  explicit ChatSendRules(float seconds_since_send) : send_time_out(seconds_since_send) {}

  void Advance(float seconds) { send_time_out += seconds; }
  void ForgetLastLine() { last_chat.clear(); }
  // Counts the line as sent, or else tells the player why it may not be.
  bool Admit(const std::string& line);

 private:
  // Empty when there is none.
  std::string Objection(const std::string& line) const;

  std::string last_chat;
  float send_time_out;  // Seconds since the last send.
};

}  // namespace zv
