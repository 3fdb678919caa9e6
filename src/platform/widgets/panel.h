#pragma once

#include "platform/scene/component.h"

namespace zv {

// A node that clips what lies below it to its area, or draws it in few calls, or both.
class Panel : public Component {
 public:
  void SetClips(bool clips) { GetNode().clips_ = clips; }
  // A batching panel draws by the summed depth of its nodes, text in front, and within one depth in
  // any order. It suits many sprites of mixed atlases.
  void SetBatches(bool batches) { GetNode().batches_ = batches; }
  void SetAlpha(float alpha) { GetNode().SetAlpha(alpha); }
};

}  // namespace zv
