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

  Window window("ZoveVuva", options.width, options.height);
  auto held = std::make_unique<HeldAudio>();
  HeldAudio& audio = *held;
  const auto engine = StartGame(options, {.renderer = window.GetRenderer(),
                                          .device = Device::Detect(),
                                          .seed = std::random_device()(),
                                          .now = SystemDate,
                                          .audio = std::move(held),
                                          .links = MakeSystemLinkOpener()});
  // Its library loads on a thread of its own, which holds the loader, for which the first frame
  // would wait.
  RunMainLoop(*engine, window, [&] { audio.Release(MakeSystemAudio()); });
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "zovevuva: %s\n", error.what());
  return 1;
}
