#pragma once

#include <functional>

#include "frame/ui_singleton.h"

namespace zv {

class Label;

// The tutorial's spotlight: it darkens everything but one spot and takes every tap.
class UI_CircleMask : public UISingleton<UI_CircleMask> {
 public:
  using OnMaskClick = std::function<void()>;

  using UISingleton::Show;
  // The hole follows the target.
  void Show(Node& target);
  void Show(Vec2 world_position);
  void Close() override { DestroySelf(); }

  void SetTitle(std::string_view text);
  // Runs on every tap until it is replaced.
  void AddClickEvent(OnMaskClick on_click) { onMaskClick = std::move(on_click); }

 private:
  friend Reflect<UI_CircleMask>;

  void Update() override;
  void ClickMask();

  Node* _mask = nullptr;
  Label* _title = nullptr;
  Handle<Node> _stickTarget;
  OnMaskClick onMaskClick;
};

}  // namespace zv
