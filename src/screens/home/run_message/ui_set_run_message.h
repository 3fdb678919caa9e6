#pragma once

#include "frame/ui_singleton.h"

namespace zv {

class Label;
class WireObject;

// The editor of the message that the player's visitors see.
class UI_SetRunMessage : public UISingleton<UI_SetRunMessage> {
 public:
  void Show() override;
  void Close() override;

 private:
  friend Reflect<UI_SetRunMessage>;

  void OnLoadBack(const WireObject& answer);
  void ClickBoard();
  void OnInputBack(const std::string& text);
  void ClickConfirm(Node& bt);
  void Save();
  void OnSaveBack(const WireObject& answer);

  Label* _title = nullptr;
  Label* _text = nullptr;  // Holds the message as it will be sent.
  Label* _bttext = nullptr;
  std::string cur_str;  // As the server has it.
};

}  // namespace zv
