#pragma once

#include "frame/ui_singleton.h"

namespace zv {

class InputField;
class Label;
class WireObject;

// Takes over an existing account on this device, or fetches all tables again. The title screen
// opens it once the guest is connected.
class UI_Inherit : public UISingleton<UI_Inherit> {
 public:
  void Close() override { DestroySelf(); }

 private:
  friend Reflect<UI_Inherit>;

  void ClickConfirm();
  void OnInheritBack(const WireObject& answer);
  void ClickCheckUpdate(Node& button);
  void ParseFileSize(const std::string& text);
  void ConfirmReUpdate();

  Label* _title = nullptr;
  Label* _btnText = nullptr;
  Label* _checkUpdateText = nullptr;
  InputField* _inputUid = nullptr;
  InputField* _inputPwd = nullptr;
};

}  // namespace zv
