/*
 * Checks a chat line against the sending rules; only one that passes is remembered and restarts
 * the wait, so a refused line changes nothing.
 */
#include "screens/social/chat/chat_send_rules.h"

#include <algorithm>

#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/overlay/ui_common.h"
#include "platform/base/utf8.h"

namespace zv {
namespace {

constexpr float kSecondsBetweenLines = 3;
constexpr int kMaxLength = 79;
constexpr int kMaxLineBreaks = 10;

constexpr int kRefusedSymbolText = 105;
constexpr int kTooLongText = 250;
constexpr int kTooSoonText = 251;
constexpr int kRepeatedText = 252;

}  // namespace

bool ChatSendRules::Admit(const std::string& line) {
  // Caught first, since an empty line equals a cleared last_chat and would be called a repeat.
  if (line.empty()) {
    Log::Info("no msg");
    return false;
  }
  if (const std::string objection = Objection(line); !objection.empty()) {
    UI_Common::Inst().ShowCommonHint(objection);
    return false;
  }
  last_chat = line;
  send_time_out = 0;
  return true;
}

std::string ChatSendRules::Objection(const std::string& line) const {
  if (line == last_chat) return Yellow(Text(kRepeatedText));
  if (send_time_out < kSecondsBetweenLines) return Yellow(Text(kTooSoonText));
  // Counted in UTF-16 units: 79 pass, 80 do not, and a character outside the basic plane, such as
  // most emoji, takes two.
  if (Utf8::Utf16Length(line) > kMaxLength) return Text(kTooLongText);
  if (!CommonFunction::CheckStrValidate(line)) return Text(kRefusedSymbolText);
  if (std::ranges::count(line, '\n') > kMaxLineBreaks) return Text(kTooLongText);
  return "";
}

}  // namespace zv
