#pragma once

#include <vector>

#include "frame/ui_singleton.h"

namespace zv {

class Grid;
class Label;
class MailItem;
class Panel;
class WireObject;

// The mailbox, newest first. The server keeps the mail, so every opening asks for it.
class UI_Mail : public UISingleton<UI_Mail> {
 public:
  void Show() override;
  void Close() override;

 private:
  friend Reflect<UI_Mail>;

  void GetUnReadMailBack(const WireObject& answer);
  void RepositionGrid();
  void OnClipMove();
  void ClickPanel();

  Grid* _grid = nullptr;
  Label* _nomail = nullptr;  // At the middle of the list.
  Label* _title = nullptr;
  Panel* _panel = nullptr;
  std::vector<MailItem*> _items;
};

}  // namespace zv
