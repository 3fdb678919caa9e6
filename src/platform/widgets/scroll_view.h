#pragma once

#include <optional>

#include "platform/input/pointer_listener.h"
#include "platform/scene/signal.h"
#include "platform/widgets/panel.h"

namespace zv {

// A clipping panel that slides its first child, the content, along one axis. The content's area
// is the extent; a grid or a table keeps its own up to date. SetEnabled(false) holds it still.
class ScrollView : public Panel, public PointerListener {
 public:
  // Back to where it began, at rest.
  void ResetPosition() { SetProgress(start_); }
  // 0 shows the top or left end of the content, 1 the other.
  float Progress() const;
  void SetProgress(float progress);
  // Glides until `node`, a part of the content, is in the middle.
  void CenterOn(const Node& node);
  // Stands still for the rest of the current press, which something on the content has a use for.
  void HoldUntilRelease();
  // The same for the view that `node` lies in.
  static void HoldAround(const Node& node);

  bool TakesDrag(Vec2 direction) const override;
  void OnDrag(Vec2 from, Vec2 to) override;
  void OnDragEnd() override { dragging_ = false; }
  bool IsCoasting() const override;
  bool OnWheel(float notches) override;

 private:
  friend Reflect<ScrollView>;

  void OnAttach() override { SetClips(true); }
  void Awake() override;
  void Update() override;
  void OnDisable() override { held_ = false; }

  bool CanMove() const { return IsEnabled() && !held_; }
  Node& Content() const { return *GetNode().Children().at(0); }
  // Distances along the axis, growing towards the content's far end.
  float Along(Vec2 v) const { return horizontal_ ? -v.x : v.y; }
  float Origin() const;
  float Range() const;
  float Offset() const { return Along(Content().LocalPosition()) - Origin(); }
  void Place(float offset);
  void MoveTo(float offset);

  bool horizontal_ = false;
  float start_ = 0;
  Signal moved_;
  bool held_ = false;
  bool dragging_ = false;
  float dragged_this_frame_ = 0;
  float velocity_ = 0;
  std::optional<float> goal_;
};

}  // namespace zv
