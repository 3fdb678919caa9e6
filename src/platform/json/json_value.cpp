#include "platform/json/json_value.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/overloaded.h"

namespace zv {
namespace {

using nlohmann::json;

// Values are freed and written recursively, so a hostile text must not nest them at will.
constexpr std::size_t kMaxDepth = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Builder final : public json::json_sax_t {
 public:
  JsonValue Take() { return std::move(root_); }

  bool null() override { return Put(std::monostate()); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(std::int64_t value) override { return Put(value); }
  bool number_unsigned(std::uint64_t value) override {
    return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                              : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open<JsonValue::Map>(); }
  bool key(std::string& key) override {
    std::get<JsonValue::Map>(open_.back()->held).emplace_back().key = key;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open<JsonValue::List>(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const json::exception&) override {
    return false;
  }

 private:
  JsonValue& NextPlace() {
    if (open_.empty()) return root_;
    auto& parent = open_.back()->held;
    if (auto* list = std::get_if<JsonValue::List>(&parent)) return list->emplace_back();
    return std::get<JsonValue::Map>(parent).back().value;
  }

  template <class Kind>
  bool Put(const Kind& value) {
    NextPlace().held = value;
    return true;
  }

  template <class Kind>
  bool Open() {
    JsonValue& place = NextPlace();
    place.held.emplace<Kind>();
    open_.push_back(&place);
    return open_.size() <= kMaxDepth;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  JsonValue root_;
  std::vector<JsonValue*> open_;
};

std::string DumpScalar(const json& scalar) {
  return scalar.dump(-1, ' ', false, json::error_handler_t::replace);
}

template <class Items, class DumpItem>
std::string DumpAll(char open, const Items& items, DumpItem dump, char close) {
  std::string text(1, open);
  for (const auto& item : items) {
    if (text.size() > 1) text += ',';
    text += dump(item);
  }
  return text += close;
}

JsonValue ParseText(std::string_view text, bool whole) {
  Builder builder;
  const bool parsed = !text.starts_with(kByteOrderMark) &&
                      json::sax_parse(text, &builder, json::input_format_t::json, whole);
  return parsed ? builder.Take() : JsonValue();
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
  return ParseText(text, /*whole=*/false);
}

JsonValue JsonValue::ParseWhole(std::string_view text) {
  return ParseText(text, /*whole=*/true);
}

std::string JsonValue::Dump() const {
  const auto dump_element = [](const JsonValue& element) { return element.Dump(); };
  const auto dump_member = [](const Member& member) {
    return DumpScalar(member.key) + ':' + member.value.Dump();
  };
  return std::visit(
      Overloaded{[](std::monostate) { return DumpScalar(nullptr); },
                 [&](const List& list) { return DumpAll('[', list, dump_element, ']'); },
                 [&](const Map& map) { return DumpAll('{', map, dump_member, '}'); },
                 [](const auto& scalar) { return DumpScalar(scalar); }},
      held);
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  const Map* map = As<Map>();
  if (!map) return nullptr;
  for (auto member = map->rbegin(); member != map->rend(); ++member) {
    if (member->key == key) return &member->value;
  }
  return nullptr;
}

}  // namespace zv
