#pragma once

#include <cstdint>
#include <type_traits>

#include "frame/node_ref.h"
#include "platform/base/color.h"
#include "platform/base/log.h"

namespace zv {

struct AudioClip;
class Texture;
class Tween;

// What many screens need. The rarer functions are in common_function_extras.h.
namespace CommonFunction {

// A copy of `row` at the origin of `parent`.
Node& CloneRow(const Node& row, Node& parent);

// Grows a pool of rows, components or nodes, to at least `count`. It never shrinks.
template <class Row>
void CommonInitSize(int count, std::vector<Row*>& rows, NodeRef parent) {
  while (std::ssize(rows) < count) {
    Node& copy = CloneRow(rows.empty() ? *parent->Children().at(0) : *NodeRef(rows[0]), *parent);
    if constexpr (std::is_same_v<Row, Node>) {
      rows.push_back(&copy);
    } else {
      rows.push_back(copy.Get<Row>());
    }
  }
}

// Makes the pool show `records`: `fill(row, record)` for the first rows, and the others are hidden.
template <class Row, class Records, class FillRow>
void FillRows(std::vector<Row*>& rows, NodeRef parent, const Records& records, FillRow fill) {
  CommonInitSize(records.size(), rows, parent);
  auto row = rows.begin();
  for (const auto& record : records) {
    (*row)->SetActive(true);
    std::invoke(fill, **row++, record);
  }
  while (row != rows.end()) (*row++)->SetActive(false);
}

// The pool's first hidden row, or else a new one under `parent`.
template <class Row>
Row& TakeHidden(std::vector<Row*>& rows, NodeRef parent) {
  for (Row* row : rows) {
    if (!row->IsActive()) return *row;
  }
  CommonInitSize(rows.size() + 1, rows, parent);
  return *rows.back();
}

// Gives each record to a row (a BaseItemUnit) and empties the others. The pool has a first row.
template <class Row, class Records>
void CommonPutData(std::vector<Row*>& rows, const Records& records) {
  Node& parent = *rows.at(0)->GetNode().Parent();
  Log::Info("CommonPutData  parant:{}", parent.Name());
  CommonInitSize(records.size(), rows, parent);
  auto row = rows.begin();
  for (const auto& record : records) (*row++)->Init(record);
  while (row != rows.end()) (*row++)->SetEmpty();
}

// Empty for an unknown coin type.
std::string GetCoinTypeSprite(int coin_type);

std::int64_t Format_UnixMsToTicks(std::int64_t ms);
// Reads the ticks as the server's local time, so it is not the inverse of the above.
std::int64_t Format_TicksToUnixMs(std::int64_t ticks);
// Fills "dd", "hh", "mm", "ss" and "ms" (hundredths) in the pattern.
std::string FormatTimeFromSec(std::int64_t ms, std::string_view pattern);

// Whether a name, tag or message may be sent to the server.
bool CheckStrValidate(std::string_view text);
// Whether it is made of ASCII letters and digits alone, and not empty.
bool IsNatural_Number(std::string_view text);
// Whether it is a 32-bit integer.
bool IsNumeric(std::string_view text);
// The number after the last "_".
bool TryGetIDFromName(std::string_view name, int& id);

bool ValueEqual(float a, float b);
Color Color256Bit(float r, float g, float b, float a);

// None when it is missing.
std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& name);
void LoadTextureAsset(Texture& texture, const std::string& path);
void CommonPlayTweener(Tween& tween);

}  // namespace CommonFunction
}  // namespace zv
