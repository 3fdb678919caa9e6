/*
 * Fills the questions panel with a single text looked up by number, each time it is shown.
 */
#include "screens/home/login/ui_qa.h"

#include "platform/templates/schema.h"
#include "platform/widgets/label.h"

namespace zv {
namespace {

constexpr int kQuestionsString = 25000;

}  // namespace

ZV_COMPONENT(UI_QA) {
  ZV_LINKS(_content);
  ZV_HANDLERS(Close);
}

void UI_QA::Show() {
  UISingleton::Show();
  _content->SetString(kQuestionsString);
}

}  // namespace zv
