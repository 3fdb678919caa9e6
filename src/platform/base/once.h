#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace zv {

// A callback that runs at most once. It is taken out before it runs, so it may set its successor.
template <class... Args>
class Once {
 public:
  Once() = default;
  Once(std::nullptr_t) {}
  template <std::invocable<Args...> Function>
  Once(Function function) : function_(std::move(function)) {}

  explicit operator bool() const { return static_cast<bool>(function_); }

  void Run(Args... args) {
    if (auto function = std::exchange(function_, nullptr)) function(std::forward<Args>(args)...);
  }

 private:
  std::function<void(Args...)> function_;
};

}  // namespace zv
