/*
 * Keeps keyed values in one vector of fields, sorted by KeyBefore and with each key held once. The
 * typed setters all end in Put, which upholds that order; lookups depend on it for their binary
 * search. The typed getters go through Get, which turns a missing key or another type into a
 * WireError, while Find reports a missing key as null.
 */
#include "platform/wire/wire_object.h"

#include <algorithm>

#include "platform/wire/key_order.h"

namespace zv {
namespace {

constexpr std::string_view kPasswordKey = "pwd";

// Makes a field in its place in the vector, as an aggregate cannot be emplaced everywhere yet.
struct FieldMaker {
  std::string_view key;
  WireObject::Value& value;
  // Moves the value out through the reference although the operator is const, so a maker is good
  // for one conversion only.
  operator WireObject::Field() const { return {std::string(key), std::move(value)}; }
};

// Gives the first field whose key is not before `key`. That may be the end or a field with a
// larger key, so callers must still compare the key.
auto PlaceOf(auto& fields, std::string_view key) {
  return std::ranges::lower_bound(fields, key, KeyBefore, &WireObject::Field::key);
}

template <class T>
const T& Get(const WireObject& object, std::string_view key, const char* type) {
  const WireObject::Value* value = object.Find(key);
  // get_if gives null for a null pointer as well as for another type, so both failures reach the
  // lines below, where `value` tells them apart.
  if (const T* typed = std::get_if<T>(value)) return *typed;
  const std::string fault = value ? std::string("is not ") + type : "is missing";
  throw WireError("Key \"" + std::string(key) + "\" " + fault);
}

// Turns a value into text for Dump. Nested objects go back through Dump, so passwords inside them
// are hidden too. The `L` keeps a long apart from an int: 7L and 7.
struct Describe {
  std::string operator()(int value) const { return std::to_string(value); }
  std::string operator()(std::int64_t value) const { return std::to_string(value) + 'L'; }
  std::string operator()(const std::string& value) const { return '"' + value + '"'; }
  std::string operator()(bool value) const { return value ? "true" : "false"; }
  std::string operator()(const WireObject& value) const { return value.Dump(); }

  template <class T>
  std::string operator()(const std::vector<T>& items) const {
    std::string text;
    for (const T& item : items) text += (text.empty() ? "" : ", ") + (*this)(item);
    return '[' + text + ']';
  }
};

}  // namespace

WireObject::WireObject() = default;
WireObject::WireObject(const WireObject&) = default;
WireObject::WireObject(WireObject&&) noexcept = default;
WireObject::~WireObject() = default;

// Both allow `other` to be a child of this object.
WireObject& WireObject::operator=(const WireObject& other) {
  // The copy is complete before anything here changes, so a child can be the source, and a failed
  // copy leaves this object as it was.
  return *this = WireObject(other);
}

WireObject& WireObject::operator=(WireObject&& other) noexcept {
  // Taking the fields out first detaches them from `other`. The old fields, perhaps with `other`
  // among them, are destroyed only when `taken` goes at the end. Moving an object onto itself
  // gives it its own fields back.
  std::vector<Field> taken = std::move(other.fields_);
  fields_.swap(taken);
  return *this;
}

WireObject& WireObject::PutInt(std::string_view key, int value) {
  return Put(key, value);
}

// The value stays a long however small it is: after PutLong("n", 5), GetLong reads it but GetInt
// throws.
WireObject& WireObject::PutLong(std::string_view key, std::int64_t value) {
  return Put(key, value);
}

// The conversion is spelled out because a string_view does not turn into any of the variant's
// types by itself.
WireObject& WireObject::PutText(std::string_view key, std::string_view value) {
  return Put(key, std::string(value));
}

WireObject& WireObject::PutBool(std::string_view key, bool value) {
  return Put(key, value);
}

WireObject& WireObject::PutIntArray(std::string_view key, std::vector<int> value) {
  return Put(key, std::move(value));
}

WireObject& WireObject::PutObject(std::string_view key, WireObject value) {
  return Put(key, std::move(value));
}

WireObject& WireObject::PutArray(std::string_view key, WireArray value) {
  return Put(key, std::move(value));
}

WireObject& WireObject::Put(std::string_view key, Value value) {
  // Frames are read in key order, so most keys go last without a search.
  if (fields_.empty() || KeyBefore(fields_.back().key, key)) {
    fields_.emplace_back(FieldMaker{key, value});
    return *this;
  }
  // With keys a and c held, d was appended above; c is found here and gets the new value, while b
  // is inserted before c, which moves the later fields up.
  const auto place = PlaceOf(fields_, key);
  if (place != fields_.end() && SameKey(place->key, key)) {
    place->value = std::move(value);
  } else {
    fields_.insert(place, {std::string(key), std::move(value)});
  }
  return *this;
}

void WireObject::Reserve(std::size_t keys) {
  fields_.reserve(keys);
}

int WireObject::GetInt(std::string_view key) const {
  return Get<int>(*this, key, "an int");
}

std::int64_t WireObject::GetLong(std::string_view key) const {
  const Value* value = Find(key);
  if (const int* narrow = std::get_if<int>(value)) return *narrow;
  if (const std::int64_t* wide = std::get_if<std::int64_t>(value)) return *wide;
  // Neither type matched, so this call finds no long either and is here for the error it throws.
  return Get<std::int64_t>(*this, key, "a long");
}

const std::string& WireObject::GetText(std::string_view key) const {
  return Get<std::string>(*this, key, "a text");
}

bool WireObject::GetBool(std::string_view key) const {
  return Get<bool>(*this, key, "a bool");
}

const std::vector<int>& WireObject::GetIntArray(std::string_view key) const {
  return Get<std::vector<int>>(*this, key, "an int array");
}

const WireObject& WireObject::GetObject(std::string_view key) const {
  return Get<WireObject>(*this, key, "an object");
}

const WireArray& WireObject::GetArray(std::string_view key) const {
  return Get<WireArray>(*this, key, "an array");
}

const WireObject::Value* WireObject::Find(std::string_view key) const {
  const auto place = PlaceOf(fields_, key);
  return place != fields_.end() && SameKey(place->key, key) ? &place->value : nullptr;
}

void WireObject::Remove(std::string_view key) {
  // PlaceOf alone is not enough: for an absent b between a and c it points at c, which would then
  // be erased. An absent key changes nothing.
  if (Has(key)) fields_.erase(PlaceOf(fields_, key));
}

std::vector<std::string> WireObject::Keys() const {
  std::vector<std::string> keys;
  for (const Field& field : fields_) keys.push_back(field.key);
  return keys;
}

std::string WireObject::Dump() const {
  std::string text;
  for (const auto& [key, value] : fields_) {
    if (!text.empty()) text += ", ";
    // The value of a password key is never turned into text, whatever its type. An object with id
    // 7 and a password gives {id: 7, pwd: ***}, and an empty one gives {}.
    text += key + ": " + (key == kPasswordKey ? "***" : std::visit(Describe{}, value));
  }
  return '{' + text + '}';
}

bool WireObject::operator==(const WireObject& other) const {
  // Both sides are sorted, so the order in which keys were put does not matter. The type counts,
  // though: an int 5 and a long 5 are different values.
  return std::ranges::equal(fields_, other.fields_, [](const Field& a, const Field& b) {
    return a.key == b.key && a.value == b.value;
  });
}

}  // namespace zv
