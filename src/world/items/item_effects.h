#pragma once

namespace zv {

struct ItemData;
class WireObject;

// What a used item does to the records and to the home, by its kind. `answer` is a successful one.
void ApplyItemEffect(const ItemData& item, const WireObject& answer);

}  // namespace zv
