#include <cstdio>
#include <random>

#include "app/game.h"
#include "app/held_audio.h"
#include "platform/system/main_loop.h"
#include "platform/system/window.h"

int main(int argc, char** argv) try {
  using namespace zv;
  LaunchOptions options = LaunchOptions::Defaults();
  if (!ReadCommandLine(argc, argv, options)) return 0;

  std::unique_ptr<Engine> made;
  HeldAudio* audio = nullptr;
  // Built while the window loads its driver, which takes longer.
  Window window("ZoveVuva", options.width, options.height, [&](Renderer& renderer) {
    made = nullptr;
    auto held = std::make_unique<HeldAudio>();
    audio = held.get();
    made = StartGame(options, {.renderer = renderer,
                               .device = Device::Detect(),
                               .seed = std::random_device()(),
                               .now = SystemDate,
                               .audio = std::move(held),
                               .links = MakeSystemLinkOpener()});
    // So that what the title shows is decoded, and its glyphs drawn, meanwhile too.
    made->BuildFrame();
  });
  const std::unique_ptr<Engine> engine = std::move(made);  // Goes before the window.
  // Its library loads on a thread of its own, which holds the loader, for which the first frame
  // would wait.
  RunMainLoop(*engine, window, [&] { audio->Release(MakeSystemAudio()); });
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "zovevuva: %s\n", error.what());
  return 1;
}
