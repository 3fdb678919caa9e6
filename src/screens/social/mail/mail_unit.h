#pragma once

#include <cstdint>
#include <string>

namespace zv {

struct Reward;
class WireObject;

// One mail, as the server sends it.
struct MailUnit {
  MailUnit() = default;
  explicit MailUnit(const WireObject& data);

  Reward Attachment() const;

  int id = 0;
  int uid = 0;
  int item_id = 0;  // An item, or a species when the amount is 0. 0 for no attachment.
  int item_am = 0;
  int title_id = 0;
  int state = 0;
  int b_id = 0;
  std::int64_t tick = 0;  // When it was sent.
  std::string title_str;
};

}  // namespace zv
