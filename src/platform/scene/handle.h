#pragma once

#include <memory>

namespace zv {

class Node;

// While someone holds this, the destroyed tree of its node stays in memory, detached and inert.
struct Remains {
  std::shared_ptr<Node> tree;
};

// What is left to ask about a node when it may be gone.
struct Life {
  bool destroyed = false;
  std::weak_ptr<Remains> remains;
};

// A weak reference to a node or a component. It reads as none once its object is destroyed.
// Raw pointers only link objects of one template instance; everything else is a handle.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : object_(object), life_(object ? object->GetLife() : nullptr) {}

  T* Get() const {
    return life_ && !life_->destroyed && !object_->IsDestroyed() ? object_ : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const Life> life_;
};

}  // namespace zv
