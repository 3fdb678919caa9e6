#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/scene/signal.h"

namespace zv {

// Names that must exist when the template is loaded.
struct SpriteName {
  std::string name;
};
struct TextureName {
  std::string name;
};
struct StringId {
  int id = 0;
};

// The text of one attribute. Reading it as the wrong thing fails with the template's file and line.
class ValueReader {
 public:
  // What a value may refer to.
  class Names {
   public:
    virtual ~Names() = default;
    virtual const Color* FindColor(std::string_view name) const = 0;
    virtual bool HasSprite(std::string_view name) const = 0;
    virtual bool HasTexture(std::string_view name) const = 0;
    virtual bool HasString(int id) const = 0;
    virtual bool HasHandler(const std::string& name) const = 0;
  };

  ValueReader(std::string_view text, std::string_view place, const Names& names)
      : text_(text), place_(place), names_(names) {}

  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }

  std::string_view Text() const { return text_; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(float& value) const;
  void Read(std::string& value) const;
  void Read(Vec2& value) const;   // "x,y", or one number for both.
  void Read(Color& value) const;  // A name or "#rrggbb", either with an optional "/alpha".
  void Read(SpriteName& value) const;
  void Read(TextureName& value) const;
  void Read(StringId& value) const;
  void Read(Signal& value) const;
  template <class T>
  void Read(std::vector<T>& values) const {
    for (const std::string_view word : Words()) values.push_back(Piece(word).As<T>());
  }

  std::vector<std::string_view> Words() const;
  ValueReader Piece(std::string_view text) const { return {text, place_, names_}; }

  std::string_view text_;
  std::string_view place_;
  const Names& names_;
};

}  // namespace zv
