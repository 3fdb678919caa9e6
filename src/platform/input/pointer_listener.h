#pragma once

#include "platform/base/geometry.h"

namespace zv {

// Implemented by components that answer the pointer. Positions are in the design space.
class PointerListener {
 public:
  virtual ~PointerListener() = default;

  // Whether its node's area stops the pointer from reaching what lies behind.
  virtual bool TakesPointer() const { return true; }

  // These go to the frontmost node under the pointer.
  virtual void OnPress(Vec2 /*position*/) {}
  virtual void OnRelease() {}
  // After the release of a press that did not become a drag.
  virtual void OnTap() {}
  virtual void OnHover(bool /*inside*/) {}

  // A drag and the wheel go to the nearest listener, from that node up, that takes them.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
  virtual void OnDrag(Vec2 /*from*/, Vec2 /*to*/) {}
  virtual void OnDragEnd() {}
  // A press that stops something in flight is no tap.
  virtual bool IsCoasting() const { return false; }
  virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace zv
