/*
 * Runs an engine over a temporary data folder and an in-memory renderer, one frame of fixed length
 * at a time. Make turns a string of XML into nodes under the root, the input helpers post an event
 * in pixels and run the frame that handles it, and Probe components gather what happened into one
 * string kept with the engine.
 */
#include "support/bare_engine.h"

#include "platform/input/input.h"
#include "platform/render/viewport.h"
#include "platform/scene/scene.h"
#include "platform/templates/schema.h"
#include "platform/templates/template_library.h"

namespace zv {
namespace {

struct Notes {
  std::string text;
};

}  // namespace

ZV_COMPONENT(Probe) {
  ZV_OPTIONAL_LINKS(target, rows);
  ZV_HANDLERS(Hit, Die);
}

std::string Probe::TakeNotes() {
  return std::exchange(Engine::Local<Notes>().text, {});
}

void Probe::Note(const std::string& event) {
  std::string& text = Engine::Local<Notes>().text;
  text += (text.empty() ? "" : " ") + GetNode().Name() + ":" + event;
}

void Probe::Update() {
  if (on_update) on_update();
}

void Probe::OnDestroy() {
  if (on_destroy) on_destroy();
}

BareEngine::BareEngine(Content content)
    : engine_({.renderer = renderer_,
               .content_dir = content == Content::Built ? ZV_CONTENT_DIR : data_.Path(),
               .data_dir = data_.Path()}) {}

Node& BareEngine::Make(std::string_view xml) {
  // The counter gives each call its own path, "1/Test" and then "2/Test", so one test can define
  // several templates that share a file name.
  const std::string path = std::to_string(++templates_) + "/Test";
  Engine::GetTemplates().Define(path, xml);
  return Engine::GetTemplates().Instantiate(path, Engine::GetScene().Root());
}

void BareEngine::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_.RunFrame(kFrame);
}

void BareEngine::Send(InputEvent event) {
  Engine::GetInput().Post(std::move(event));
  Frames();
}

void BareEngine::Tap(Vec2 position) {
  Press(position);
  Release(position);
}

Vec2 BareEngine::Pixel(Vec2 position) {
  return Engine::GetViewport().ToPixels().Apply(position);
}

}  // namespace zv
