#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zv {

class AdvertService;
class Assets;
class AudioDevice;
class Canvas;
class CredentialStore;
struct Device;
struct EngineSetup;
class Fonts;
class HttpClient;
class Input;
class LinkOpener;
class Preferences;
class Random;
class Resources;
class Scene;
class SocketHub;
class TemplateLibrary;
class Translations;
class Viewport;

struct Date {
  std::int64_t unix_ms = 0;
  std::int64_t utc_offset_ms = 0;  // Of the local time zone.
};

// One running game: it owns the scene and every platform service.
//
// The static functions reach the current engine, and that is the only global of the client. A
// program has one engine; a test may have several, and makes each current before it drives it.
class Engine {
 public:
  // Becomes the current engine.
  explicit Engine(EngineSetup setup);
  ~Engine();

  void MakeCurrent();
  // Input, the root object, other components, tweens, tasks.
  void RunFrame(float seconds);
  // Turns the scene into batches of quads, and hands them to the renderer.
  const Canvas& BuildFrame();
  void DrawFrame();
  // Tells the components that the application ends.
  void Shutdown();
  bool WantsToQuit() const;
  int TargetFrameRate() const;

  static float DeltaTime();
  static std::uint64_t FrameCount();
  static Date Now();
  static void SetTargetFrameRate(int frames_per_second);
  static void Quit();
  // The player's folder, which lasts between runs.
  static const std::string& DataPath();

  static AdvertService& GetAdverts();
  static Assets& GetAssets();
  static AudioDevice& GetAudio();
  static CredentialStore& GetCredentials();
  static const Device& GetDevice();
  static Fonts& GetFonts();
  static HttpClient& GetHttp();
  static Input& GetInput();
  static LinkOpener& GetLinks();
  static Preferences& GetPreferences();
  static Random& GetRandom();
  static Resources& GetResources();
  static Scene& GetScene();
  static SocketHub& GetSockets();
  static TemplateLibrary& GetTemplates();
  static Translations& GetTranslations();
  static const Viewport& GetViewport();

  // The current engine's own T, made on first use and gone with the engine. It takes the place of
  // a static variable.
  template <class T>
  static T& Local() {
    static const std::size_t slot = NewLocalSlot();
    void* local = FindLocal(slot);
    return *static_cast<T*>(local ? local : StoreLocal(slot, std::make_shared<T>()));
  }

 private:
  struct State;

  static State& Current();
  static std::size_t NewLocalSlot();
  static void* FindLocal(std::size_t slot);
  static void* StoreLocal(std::size_t slot, std::shared_ptr<void> local);

  std::unique_ptr<State> state_;
};

}  // namespace zv
