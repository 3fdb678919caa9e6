#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace zv {

// A coroutine of the main loop, begun with Component::StartTask. It is resumed in the task step of
// a frame and ends with its component. Take its arguments by value.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    float seconds = 0;
    std::function<bool()> condition;
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend class TaskRunner;
  explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

// `co_await Seconds{0.2f}`. Even a wait of no time lasts until a later frame.
struct Seconds {
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Task::Coroutine task) const { task.promise().seconds = seconds; }
  void await_resume() const {}
};

struct NextFrame : Seconds {};

// `co_await Until([&] { return response->done; })`, asked once a frame from the next frame on.
template <class Condition>
class Until {
 public:
  explicit Until(Condition condition) : condition_(std::move(condition)) {}

  bool await_ready() const { return false; }
  void await_suspend(Task::Coroutine task) { task.promise().condition = condition_; }
  void await_resume() const {}

 private:
  Condition condition_;
};

}  // namespace zv
