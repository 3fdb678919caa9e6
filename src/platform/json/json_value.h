#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv {

// A parsed JSON value. It keeps the JSON library, which is slow to compile, out of every header.
struct JsonValue {
  struct Member;
  using List = std::vector<JsonValue>;
  using Map = std::vector<Member>;  // In the order written.

  // Absent when the text does not begin with a whole value.
  static JsonValue Parse(std::string_view text);
  // Absent also when anything but white space follows the value.
  static JsonValue ParseWhole(std::string_view text);
  // On one line.
  std::string Dump() const;

  bool IsAbsent() const { return held.index() == 0; }
  // None when it holds another kind.
  template <class Kind>
  const Kind* As() const {
    return std::get_if<Kind>(&held);
  }
  // None when this is no map or lacks the key. Of a repeated key the last counts.
  const JsonValue* Find(std::string_view key) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> held;
};

struct JsonValue::Member {
  std::string key;
  JsonValue value;
};

}  // namespace zv
