#include "screens/home/run_message/run_massage.h"

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"

namespace zv {
namespace {

// About as wide as the board, so that the text runs in from one edge and out at the other.
constexpr int kPaddingBlanks = 80;
constexpr float kReadingSpeed = 0.1f;

}  // namespace

ZV_COMPONENT(RunMassage) {
  ZV_LINKS(_slider, _text);
}

void RunMassage::Awake() {
  _slider->SetEnabled(false);  // The player cannot drag it.
}

void RunMassage::SetValue(std::string_view text) {
  const std::string padding(kPaddingBlanks, ' ');
  _text->GetNode().SetSize({});  // Unbounded, to be measured.
  _text->SetText(std::string(padding).append(text).append(padding));
  _text->GetNode().SetSize(_text->Layout().extent);
  _slider->SetProgress(runvalue);
  speed = kReadingSpeed;
  noUse = false;
}

void RunMassage::Show() {
  Hide();
  if (noUse) return Log::Info("No Use");
  if (_text->Text().empty()) return Log::Info("Run Massage Is Empty");
  SetActive(true);
}

void RunMassage::UnActive() {
  noUse = true;
  Hide();
}

void RunMassage::Update() {
  t += Engine::DeltaTime();
  const bool isRunning = t > delay;
  if (!isRunning) return;
  runvalue += Engine::DeltaTime() * speed;
  _slider->SetProgress(std::min(runvalue, 1.f));
  if (runvalue > 1) runvalue = t = 0;
}

}  // namespace zv
