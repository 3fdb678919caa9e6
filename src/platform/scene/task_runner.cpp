/*
 * Runs coroutine tasks across frames. Advance moves the clock and the frame number that ResumeDue
 * then judges by. Due tasks leave the list one at a time and go through Resume, which files them
 * again if they wait once more.
 */
#include "platform/scene/task_runner.h"

#include <algorithm>

#include "platform/scene/component.h"

namespace zv {

void TaskRunner::Start(Component& owner, Task task) {
  if (!owner.IsDestroyed()) Resume({&owner, std::move(task)});
}

void TaskRunner::Advance(float seconds) {
  now_ += seconds;
  ++frame_;
}

void TaskRunner::ResumeDue() {
  // A resumed task may start others, so each search begins anew.
  const auto next_due = [this] {
    return std::ranges::find_if(waiting_, [this](const Waiting& w) { return IsDue(w); });
  };
  for (auto due = next_due(); due != waiting_.end(); due = next_due()) {
    // Taken out before it runs, since a task that starts another inserts into waiting_ and would
    // invalidate the iterator.
    Waiting waiting = std::move(*due);
    waiting_.erase(due);
    Resume(std::move(waiting));
  }
}

void TaskRunner::DropOrphans() {
  std::erase_if(waiting_, [](const Waiting& waiting) { return !waiting.owner; });
}

void TaskRunner::Resume(Waiting waiting) {
  const Task::Coroutine coroutine = waiting.task.coroutine_;
  // Clears the last wait, so that its condition cannot carry over into the next one.
  coroutine.promise() = {};
  coroutine.resume();
  if (coroutine.done()) return;

  waiting.due = now_ + coroutine.promise().seconds;
  waiting.since_frame = frame_;
  // Equal due times keep their filing order: with 1, 2 and 2 waiting, a new 2 goes last.
  const auto place = std::ranges::upper_bound(waiting_, waiting.due, {}, &Waiting::due);
  waiting_.insert(place, std::move(waiting));
}

bool TaskRunner::IsDue(const Waiting& waiting) const {
  if (!waiting.owner || waiting.since_frame == frame_ || waiting.due > now_) return false;
  const auto& condition = waiting.task.coroutine_.promise().condition;
  return !condition || condition();
}

}  // namespace zv
