#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace zv {

enum class LogType { Error, Assert, Warning, Log, Exception };

// The log of the main thread.
namespace Log {

using Listener = std::function<void(LogType, std::string_view)>;

// Where lines go. Without a sink, warnings and errors go to standard error.
void SetSink(Listener sink);
// The application's one callback, which also sees every line. The last one set wins.
void SetCallback(Listener callback);

void Write(LogType type, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace zv
