/*
 * Keeps all services of a running game in one State and drives them frame by frame. The static
 * functions reach that State through current_engine, so an engine must be current while its
 * components run. RunFrame brings time, viewport, scene, web requests and input forward in a fixed
 * order; DrawFrame has BuildFrame paint the scene into the canvas and then submits it. The slot
 * functions at the end store the objects behind the header's Local template.
 */
#include "platform/engine.h"

#include "platform/adverts/placeholder_adverts.h"
#include "platform/base/random.h"
#include "platform/engine_setup.h"
#include "platform/http/http_client.h"
#include "platform/input/input.h"
#include "platform/render/assets.h"
#include "platform/render/canvas.h"
#include "platform/render/painter.h"
#include "platform/render/viewport.h"
#include "platform/scene/scene.h"
#include "platform/socket/socket_hub.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/templates/template_library.h"
#include "platform/text/fonts.h"
#include "platform/text/translations.h"

namespace zv {
namespace {

constexpr Color kLetterbox = Color::FromRgb(0x3b251a);

Engine* current_engine = nullptr;

}  // namespace

// Members are built from top to bottom and destroyed in reverse, so their order matters. The setup
// comes first because others are built from it, resources precede the assets and templates that
// take them, and the scene goes before the services and locals above it.
struct Engine::State {
  explicit State(EngineSetup given) : setup(std::move(given)) {}

  EngineSetup setup;
  std::string data_path = setup.data_dir;
  Viewport viewport{setup.renderer.OutputSize()};
  Random random{setup.seed};
  Resources resources{setup.content_dir};
  Preferences preferences{setup.data_dir};
  Assets assets{resources, setup.renderer};
  Fonts fonts{setup.renderer};
  Translations translations;
  TemplateLibrary templates{resources, assets};
  HttpClient http;
  SocketHub sockets;
  PlaceholderAdverts adverts;
  Canvas canvas;
  // A shared_ptr<void> remembers how to delete the type it was made with, so each local's own
  // destructor runs.
  std::vector<std::shared_ptr<void>> locals;
  Scene scene;
  Input input{scene};

  float delta_time = 0;
  std::uint64_t frame_count = 0;
  int target_frame_rate = 60;
  bool wants_to_quit = false;
};

// The State is complete before this engine becomes current, so constructors of its members must
// not count on the static functions to reach it.
Engine::Engine(EngineSetup setup) : state_(std::make_unique<State>(std::move(setup))) {
  MakeCurrent();
}

Engine::~Engine() {
  // Destroying an engine that is not current must leave the current one in place, so it is
  // remembered here and restored at the end. Otherwise null is left, and the static functions may
  // not be used until another engine is current.
  Engine* const other = current_engine == this ? nullptr : current_engine;
  // The components go first, while everything that they may use is still there.
  MakeCurrent();
  state_->scene.Clear();
  state_.reset();
  current_engine = other;
}

void Engine::MakeCurrent() {
  current_engine = this;
}

void Engine::RunFrame(float seconds) {
  State& state = *state_;
  // Time and count change before anything else runs, so components read this frame's values; the
  // first frame counts as 1.
  state.delta_time = seconds;
  ++state.frame_count;
  // Rebuilt each frame, so that a change in the output size is known before the scene updates.
  state.viewport = Viewport(state.setup.renderer.OutputSize());
  state.scene.BeginFrame(seconds);
  state.http.Poll();
  state.input.BeginFrame();
  state.scene.Update();
}

// The canvas belongs to the State and is begun afresh by the next call, so the result should be
// used before then.
const Canvas& Engine::BuildFrame() {
  State& state = *state_;
  state.assets.BeginFrame();
  state.fonts.BeginFrame();
  state.canvas.Begin(state.viewport.PixelArea());
  Painter(state.canvas).Paint(state.scene.Root(), state.viewport.ToPixels(), 1);
  return state.canvas;
}

void Engine::DrawFrame() {
  Renderer& renderer = state_->setup.renderer;
  const Canvas& canvas = BuildFrame();
  renderer.Clear(kLetterbox);
  canvas.Submit(renderer);
  renderer.Present();
}

void Engine::Shutdown() {
  state_->scene.NotifyQuit();
}

// clang-format off
bool Engine::WantsToQuit() const { return state_->wants_to_quit; }
int Engine::TargetFrameRate() const { return state_->target_frame_rate; }

float Engine::DeltaTime() { return Current().delta_time; }
std::uint64_t Engine::FrameCount() { return Current().frame_count; }
Date Engine::Now() { return Current().setup.now(); }
void Engine::SetTargetFrameRate(int frames_per_second) { Current().target_frame_rate = frames_per_second; }
// Only sets a flag. The current frame runs on, and whoever drives the engine has to ask
// WantsToQuit.
void Engine::Quit() { Current().wants_to_quit = true; }
const std::string& Engine::DataPath() { return Current().data_path; }

AdvertService& Engine::GetAdverts() { return Current().adverts; }
Assets& Engine::GetAssets() { return Current().assets; }
// The setup must come with an audio device, if only a silent one, because the pointer is
// dereferenced. The same goes for the credentials and links below.
AudioDevice& Engine::GetAudio() { return *Current().setup.audio; }
CredentialStore& Engine::GetCredentials() { return *Current().setup.credentials; }
const Device& Engine::GetDevice() { return Current().setup.device; }
Fonts& Engine::GetFonts() { return Current().fonts; }
HttpClient& Engine::GetHttp() { return Current().http; }
Input& Engine::GetInput() { return Current().input; }
LinkOpener& Engine::GetLinks() { return *Current().setup.links; }
Preferences& Engine::GetPreferences() { return Current().preferences; }
Random& Engine::GetRandom() { return Current().random; }
Resources& Engine::GetResources() { return Current().resources; }
Scene& Engine::GetScene() { return Current().scene; }
SocketHub& Engine::GetSockets() { return Current().sockets; }
TemplateLibrary& Engine::GetTemplates() { return Current().templates; }
Translations& Engine::GetTranslations() { return Current().translations; }
const Viewport& Engine::GetViewport() { return Current().viewport; }
// clang-format on

Engine::State& Engine::Current() {
  return *current_engine->state_;
}

// Numbers are shared by all engines: a type has the same slot in each, while the object in that
// slot is the engine's own.
std::size_t Engine::NewLocalSlot() {
  static std::size_t next = 0;
  return next++;
}

void* Engine::FindLocal(std::size_t slot) {
  const auto& locals = Current().locals;
  // A slot past the end means that this engine has not made the object yet, though another may
  // have.
  return slot < locals.size() ? locals[slot].get() : nullptr;
}

void* Engine::StoreLocal(std::size_t slot, std::shared_ptr<void> local) {
  auto& locals = Current().locals;
  // With 3 locals, storing slot 5 grows the vector to 6 and leaves 3 and 4 null until their types
  // are used. Growing moves the pointers but not the objects, so references that Local gave out
  // stay valid.
  if (slot >= locals.size()) locals.resize(slot + 1);
  locals[slot] = std::move(local);
  return locals[slot].get();
}

}  // namespace zv
