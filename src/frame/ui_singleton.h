#pragma once

#include <string>
#include <typeinfo>

#include "platform/base/once.h"
#include "platform/engine.h"
#include "platform/scene/component.h"

namespace zv {

// What all screens share. `schema.Extends<UIScreen>()` lets a screen's template bind Show, Close,
// DestroySelf and DisableSelf.
class UIScreen : public Component {
 public:
  using SimpleDel = Once<>;
  using TextDel = Once<const std::string&>;

  // Once for each object, before Inst hands it out.
  virtual void Wake() {}
  virtual void Show() { SetActive(true); }
  virtual void Close() { SetActive(false); }

  // The name of its class, its template and its node.
  const std::string& MemberName() const { return NameOf(typeid(*this)); }
  // The next Inst makes a new one.
  void DestroySelf();
  void DisableSelf(Node& object) { object.SetActive(false); }

  static bool IsUIInstante() { return false; }

  bool ui_main_flag = false;
  SimpleDel onClose;

 protected:
  UIScreen() = default;

  static bool Exists(const std::type_info& type);

 private:
  friend struct Singleton;

  static const std::string& NameOf(const std::type_info& type);
  static Node& Load(const std::type_info& type);
};

struct Singleton {
  template <class T>
  static T& LoadUIInstance() {
    return *UIScreen::Load(typeid(T)).Get<T>();
  }
};

// A screen of which there is at most one, made from "UI_Screens/<class name>" on first use.
template <class T>
class UISingleton : public UIScreen {
 public:
  // Makes it when there is none, but does not show it.
  static T& Inst() {
    if (T* live = FindInst()) return *live;
    T& screen = Singleton::LoadUIInstance<T>();
    _instance() = &screen;
    static_cast<UIScreen&>(screen).Wake();
    return screen;
  }

  // None while it does not exist: for late answers, which must not bring a screen back.
  static T* FindInst() { return _instance().Get(); }
  // Whether it exists, shown or not.
  static bool IsUIActive() { return Exists(typeid(T)); }

 private:
  static Handle<T>& _instance() { return Engine::Local<Handle<T>>(); }
};

}  // namespace zv
