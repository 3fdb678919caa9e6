#include "platform/base/log.h"

#include <cstdio>

namespace zv::Log {
namespace {

Listener current_sink;
Listener current_callback;

}  // namespace

void SetSink(Listener sink) {
  current_sink = std::move(sink);
}

void SetCallback(Listener callback) {
  current_callback = std::move(callback);
}

void Write(LogType type, std::string_view line) {
  if (current_sink) {
    current_sink(type, line);
  } else if (type != LogType::Log) {
    // Not fmt::print, which throws when the disk that it reports on is full.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  // Taken out while it runs, so that a callback that logs does not call itself.
  if (Listener callback = std::exchange(current_callback, nullptr)) {
    callback(type, line);
    if (!current_callback) current_callback = std::move(callback);
  }
}

}  // namespace zv::Log
