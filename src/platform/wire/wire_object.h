#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv {

class WireObject;
using WireArray = std::vector<WireObject>;

// A key is missing or holds another type, or bytes are not a frame.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The keyed values of a request or an answer. A copy shares nothing with its original.
class WireObject {
 public:
  using Value =
      std::variant<int, std::int64_t, std::string, bool, std::vector<int>, WireObject, WireArray>;
  struct Field;

  // Out of line, so that the many files that pass objects around need not compile them.
  WireObject();
  WireObject(const WireObject&);
  WireObject(WireObject&&) noexcept;
  WireObject& operator=(const WireObject&);
  WireObject& operator=(WireObject&&) noexcept;
  ~WireObject();

  // Each replaces what the key held.
  WireObject& PutInt(std::string_view key, int value);
  WireObject& PutLong(std::string_view key, std::int64_t value);
  WireObject& PutText(std::string_view key, std::string_view value);
  WireObject& PutBool(std::string_view key, bool value);
  WireObject& PutIntArray(std::string_view key, std::vector<int> value);
  WireObject& PutObject(std::string_view key, WireObject value);
  WireObject& PutArray(std::string_view key, WireArray value);
  WireObject& Put(std::string_view key, Value value);
  // For a reader that knows how many keys follow.
  void Reserve(std::size_t keys);

  // Each throws WireError. A reference is good until this object changes.
  int GetInt(std::string_view key) const;
  std::int64_t GetLong(std::string_view key) const;  // Also reads an int.
  const std::string& GetText(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  const std::vector<int>& GetIntArray(std::string_view key) const;
  const WireObject& GetObject(std::string_view key) const;
  const WireArray& GetArray(std::string_view key) const;

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Value* Find(std::string_view key) const;
  void Remove(std::string_view key);

  // Both in the order of the keys.
  std::vector<std::string> Keys() const;
  const std::vector<Field>& Fields() const { return fields_; }

  // One line for a log, with every "pwd" hidden.
  std::string Dump() const;

  bool operator==(const WireObject& other) const;

 private:
  std::vector<Field> fields_;
};

struct WireObject::Field {
  std::string key;
  Value value;
};

}  // namespace zv
