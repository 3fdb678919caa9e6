#pragma once

// How a component tells templates about itself. In the class, `friend Reflect<UI_Daily>;`, and in
// its .cpp, inside namespace zv:
//
//   ZV_COMPONENT(UI_Daily) {
//     ZV_LINKS(_title, _grid, _items);
//     ZV_HANDLERS(ClickPanel, Close);
//   }

#include <initializer_list>
#include <type_traits>

#include "platform/scene/component.h"
#include "platform/templates/component_type.h"
#include "platform/templates/value_reader.h"

namespace zv {

template <class T>
class Schema {
 public:
  explicit Schema(ComponentType& type) : type_(type) {}

  void SetForm(ComponentType::Form form) { type_.form = form; }

  // Takes over the links, properties and handlers of a base class with a ZV_COMPONENT of its own.
  template <class Base>
  void Extends() {
    static_assert(std::is_base_of_v<Base, T>);
    type_.base = &typeid(Base);
  }

  // A `Node*`, a pointer to a component, or a vector of either, to which each link is appended.
  template <class Owner, class Field>
  void Link(const char* name, Field Owner::*field, bool required) {
    type_.links.push_back(
        {name, required,
         [field](Component& self, Node& node) { return Assign(Cast(self).*field, node); },
         [field](const Component& self) { return Targets(static_cast<const T&>(self).*field); }});
  }

  // A member function that takes nothing or the sender, a `Node&`.
  template <class Method>
  void Handler(const char* name, Method method) {
    type_.handlers.emplace_back(name, [method](Component& self, [[maybe_unused]] Node& sender) {
      if constexpr (std::is_invocable_v<Method, T&, Node&>) {
        (Cast(self).*method)(sender);
      } else {
        (Cast(self).*method)();
      }
    });
  }

  template <class Owner, class Value>
  requires std::is_object_v<Value>
  void Property(const char* name, Value Owner::*field) {
    Property<Value>(name, [field](T& self, const Value& value) { self.*field = value; });
  }

  template <class Owner, class Value>
  void Property(const char* name, void (Owner::*set)(Value)) {
    Property<std::remove_cvref_t<Value>>(name, std::mem_fn(set));
  }

  template <class Value, std::invocable<T&, const Value&> Set>
  void Property(const char* name, Set set) {
    type_.properties.push_back(
        {name, [set](const ValueReader& text) { return SetTo(set, text.As<Value>()); }});
  }

  // A property whose text is one of a few words.
  template <class Value, class Set>
  void Choice(const char* name, std::vector<std::pair<std::string_view, Value>> words, Set set) {
    type_.properties.push_back({name, [words, set](const ValueReader& text) {
                                  for (const auto& [word, value] : words) {
                                    if (word == text.Text()) return SetTo(set, value);
                                  }
                                  text.Fail("is none of the choices");
                                }});
  }

 private:
  static T& Cast(Component& self) { return static_cast<T&>(self); }

  template <class Set, class Value>
  static ComponentType::Setter SetTo(Set set, Value value) {
    return [set, value](Component& self) {
      if constexpr (std::is_member_object_pointer_v<Set>) {
        Cast(self).*set = value;
      } else {
        set(Cast(self), value);
      }
    };
  }

  template <class Target>
  static bool Assign(Target*& field, Node& node) {
    if constexpr (std::is_same_v<Target, Node>) {
      field = &node;
    } else {
      // The last, so that a link on an attached element names that element's own component.
      field = node.GetLast<Target>();
    }
    return field != nullptr;
  }
  template <class Target>
  static bool Assign(std::vector<Target*>& field, Node& node) {
    return Assign(field.emplace_back(), node);
  }

  static const Node* NodeOf(const Node* node) { return node; }
  static const Node* NodeOf(const Component* target) {
    return target ? &target->GetNode() : nullptr;
  }
  template <class Target>
  static std::vector<const Node*> Targets(Target* field) {
    return {NodeOf(field)};
  }
  template <class Target>
  static std::vector<const Node*> Targets(const std::vector<Target*>& field) {
    std::vector<const Node*> nodes;
    nodes.reserve(field.size());
    for (const Target* target : field) nodes.push_back(NodeOf(target));
    return nodes;
  }

  ComponentType& type_;
};

template <class T>
struct Reflect {
  using Self = T;

  static void Describe(Schema<T>& schema);

  static bool Register(const char* name) {
    ComponentType& type = ComponentType::Register(name, typeid(T));
    type.draws = std::is_base_of_v<Drawable, T>;
    type.listens = std::is_base_of_v<PointerListener, T>;
    if constexpr (std::is_default_constructible_v<T>) {
      type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    Schema<T> schema(type);
    Describe(schema);
    return true;
  }
};

}  // namespace zv

#define ZV_COMPONENT(Type)                                                                   \
  template <>                                                                                \
  void Reflect<Type>::Describe(Schema<Type>& schema);                                        \
  [[maybe_unused]] static const bool kIs##Type##Registered = Reflect<Type>::Register(#Type); \
  template <>                                                                                \
  void Reflect<Type>::Describe([[maybe_unused]] Schema<Type>& schema)

// A template that leaves one of ZV_LINKS unset fails to load.
#define ZV_LINKS(...) ZV_FOR_EACH(ZV_LINK, __VA_ARGS__)
#define ZV_OPTIONAL_LINKS(...) ZV_FOR_EACH(ZV_OPTIONAL_LINK, __VA_ARGS__)
#define ZV_HANDLERS(...) ZV_FOR_EACH(ZV_HANDLER, __VA_ARGS__)
// Fields set by the attributes of the same names.
#define ZV_PROPERTIES(...) ZV_FOR_EACH(ZV_PROPERTY, __VA_ARGS__)

#define ZV_LINK(name) schema.Link(#name, &Self::name, true);
#define ZV_OPTIONAL_LINK(name) schema.Link(#name, &Self::name, false);
#define ZV_HANDLER(name) schema.Handler(#name, &Self::name);
#define ZV_PROPERTY(name) schema.Property(#name, &Self::name);

// Applies a macro to each of up to 64 arguments.
#define ZV_FOR_EACH(apply, ...) ZV_RESCAN_64(ZV_APPLY_FIRST(apply, __VA_ARGS__))
#define ZV_APPLY_FIRST(apply, first, ...) \
  apply(first) __VA_OPT__(ZV_APPLY_REST ZV_PARENTHESES(apply, __VA_ARGS__))
#define ZV_APPLY_REST() ZV_APPLY_FIRST
#define ZV_PARENTHESES ()
#define ZV_RESCAN_64(...) ZV_RESCAN_16(ZV_RESCAN_16(ZV_RESCAN_16(ZV_RESCAN_16(__VA_ARGS__))))
#define ZV_RESCAN_16(...) ZV_RESCAN_4(ZV_RESCAN_4(ZV_RESCAN_4(ZV_RESCAN_4(__VA_ARGS__))))
#define ZV_RESCAN_4(...) ZV_RESCAN(ZV_RESCAN(ZV_RESCAN(ZV_RESCAN(__VA_ARGS__))))
#define ZV_RESCAN(...) __VA_ARGS__
