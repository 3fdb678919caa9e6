#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/task.h"

namespace zv {

class Component;

// Owns the suspended tasks of a scene.
class TaskRunner {
 public:
  // Runs the task up to its first wait.
  void Start(Component& owner, Task task);
  // Call at the start of a frame; a wait that begins in a frame cannot end in it.
  void Advance(float seconds);
  // Resumes the tasks whose wait is over, the earliest first.
  void ResumeDue();
  // Ends the tasks whose component was destroyed.
  void DropOrphans();

 private:
  struct Waiting {
    Handle<Component> owner;
    Task task;
    double due = 0;
    std::uint64_t since_frame = 0;
  };

  void Resume(Waiting waiting);
  bool IsDue(const Waiting& waiting) const;

  std::vector<Waiting> waiting_;  // By due time.
  double now_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace zv
