/*
 * Declares the update notice, a singleton window that keeps its own server record between being
 * shown and being clicked.
 */
#pragma once

#include "frame/ui_singleton.h"
#include "net/server_info.h"

namespace zv {

class Grid;
class Label;

// The notice that a newer build is out.
class UI_Update : public UISingleton<UI_Update> {
 public:
  using UISingleton::Show;
  void Show(const ServerInfo& info);
  void Close() override { DestroySelf(); }

 private:
  friend Reflect<UI_Update>;

  void ClickGo() { ConfirmGoUrl(); }
  void ConfirmGoUrl();

  Grid* _grid = nullptr;
  Node* _BtUpdate = nullptr;
  Node* _BtSkip = nullptr;
  Label* _TextUpdate = nullptr;
  Label* _TextSkip = nullptr;
  Label* _TextMsg = nullptr;
  // Copied in Show, because a click can come after the caller's record is gone.
  ServerInfo serverInfo;
};

}  // namespace zv
