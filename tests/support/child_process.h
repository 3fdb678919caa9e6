#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zv {

// A program run by a test. It is ended, if it still runs, with this object.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& arguments);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  int Pid() const { return pid_; }
  // The next line of its standard output; empty at the end.
  std::string ReadLine();
  // Its exit code, or 128 and the signal; none while it runs.
  std::optional<int> Poll() { return Reap(false); }
  int Join() { return Reap(true).value(); }

 private:
  std::optional<int> Reap(bool block);

  int pid_ = 0;
  int output_ = -1;
  std::optional<int> exit_code_;
};

}  // namespace zv
