#pragma once

#include "platform/scene/component.h"

namespace zv {

// A button that is not tapped: it takes what the player drags onto it. Its template is the piece
// `DropButton`.
class DropButton : public Component {
 public:
  virtual void Show(bool show);
  // Also while it is hidden, so it may be asked after the drag has been tidied up.
  bool IsUnderPointer() const;
  // For each frame of a drag: swells while the pointer is on it.
  void Highlight();
  void SetPicScale(float scale) { _pic->SetScale(scale); }
  Node& Pic() const { return *_pic; }

 private:
  friend Reflect<DropButton>;

  Node* _pic = nullptr;
};

// The one that deletes decorations, unless the settings lock it. Its piece is `TrashButton`.
class TrashButton : public DropButton {
 public:
  static bool IsLocked();
  void Show(bool show) override;

 private:
  friend Reflect<TrashButton>;

  Node* _deleteBtDenied = nullptr;
};

}  // namespace zv
