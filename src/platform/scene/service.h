#pragma once

#include <stdexcept>

#include "platform/engine.h"
#include "platform/scene/component.h"

namespace zv {

// A component of which a game has one, reached through `T::Inst()` from the moment it is made.
template <class T>
class Service : public Component {
 public:
  // None before it is made and after it is destroyed.
  static T* FindInst() { return Engine::Local<Handle<T>>().Get(); }

  static T& Inst() {
    T* instance = FindInst();
    if (!instance) throw std::logic_error(std::string("not in the scene: ") + typeid(T).name());
    return *instance;
  }

 protected:
  void OnAttach() override {
    if (!FindInst()) Engine::Local<Handle<T>>() = static_cast<T*>(this);
  }
};

}  // namespace zv
