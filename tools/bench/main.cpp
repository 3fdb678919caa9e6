/*
 * Runs a window report or the benchmarks, as a single argument decides, and turns a standard
 * exception into a message and exit code 1.
 */
#include <cstdio>
#include <string_view>

#include <benchmark/benchmark.h>

#include "platform/base/log.h"
#include "tools/bench/window_report.h"

// With no command, the benchmarks, which need no display. "window" and "rounds" start Xvfb.
int main(int argc, char** argv) try {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  zv::Log::SetSink([](zv::LogType, std::string_view) {});
  // Several arguments leave the command empty, so they go on to the benchmark library as flags.
  const std::string_view command = argc == 2 ? argv[1] : "";
  if (command == "window") {
    zv::bench::ReportWindow();
  } else if (command == "rounds") {
    zv::bench::ReportScreenRounds();
  } else {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "zovevuva-bench: %s\n", error.what());
  return 1;
}
