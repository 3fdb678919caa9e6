// Preloaded into a program, this adds the time of each frame shown to the file $ZV_FRAME_LOG, in
// seconds of the monotonic clock.

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, __func__));
  present(renderer);

  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  static std::FILE* const log = std::fopen(std::getenv("ZV_FRAME_LOG"), "a");
  std::fprintf(log, "%ld.%09ld\n", now.tv_sec, now.tv_nsec);
  std::fflush(log);
}
