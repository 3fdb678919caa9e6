/*
 * Asks for a line of text and passes it to a callback on confirmation. Both ways of opening go
 * through the three-argument Show, which fills the window and stores the callback.
 */
#include "frame/overlay/input_window.h"

#include "platform/templates/schema.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"

namespace zv {
namespace {

constexpr int kConfirmText = 127;

}  // namespace

ZV_COMPONENT(InputWindow) {
  ZV_LINKS(_title, _content, _bt, _input);
  ZV_HANDLERS(ClickConfirm, Close, CloseFromBack);
}

void InputWindow::Show(std::string_view title, std::string_view default_text,
                       OnInputValue on_input) {
  _bt->SetString(kConfirmText);
  SetActive(true);
  _title->SetText(title);
  _input->SetValue(default_text);
  onInputValue = std::move(on_input);
  // The window is reused, so a permission given by an earlier ShowClosable must not carry over.
  enableCloseBack = false;
}

void InputWindow::ShowClosable(std::string_view title, OnInputValue on_input,
                               std::string_view default_text) {
  Show(title, default_text, std::move(on_input));
  // Set after Show, which clears it.
  enableCloseBack = true;
}

void InputWindow::ClickConfirm() {
  // Closed first and with a copy of the text, because the callback may ask again.
  Close();
  onInputValue.Run(std::string(_input->Value()));
}

void InputWindow::CloseFromBack() {
  if (enableCloseBack) Close();
}

}  // namespace zv
