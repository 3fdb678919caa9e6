#pragma once

#include "platform/base/once.h"
#include "platform/scene/component.h"

namespace zv {

class InputField;
class Label;

// Asks the player for a text.
class InputWindow : public Component {
 public:
  using OnInputValue = Once<const std::string&>;

  void Show(std::string_view title, OnInputValue on_input) { Show(title, "", std::move(on_input)); }
  void Show(std::string_view title, std::string_view default_text, OnInputValue on_input);
  // Show, for the callers that let a tap beside the window close it.
  void ShowClosable(std::string_view title, OnInputValue on_input,
                    std::string_view default_text = "");
  void Close() { SetActive(false); }

  bool enableCloseBack = false;

 private:
  friend Reflect<InputWindow>;

  void ClickConfirm();
  void CloseFromBack();

  Label* _title = nullptr;
  Label* _content = nullptr;  // Kept up to date by the field.
  Label* _bt = nullptr;
  InputField* _input = nullptr;
  OnInputValue onInputValue;
};

}  // namespace zv
