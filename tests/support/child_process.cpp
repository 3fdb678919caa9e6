/*
 * Starts a program with its standard output tied to a pipe, and collects its exit code just once.
 * Poll, Join and the destructor all go through Reap, which remembers the code.
 */
#include "support/child_process.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zv {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  // posix_spawnp finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held the write end, ReadLine would never see the end of the output.
  close(ends[1]);
  output_ = ends[0];
  if (error != 0) throw std::runtime_error("Cannot run " + arguments[0]);
}

ChildProcess::~ChildProcess() {
  // Polling first keeps the signal from a pid that has been reaped and may belong to another
  // process.
  if (!Poll()) kill(pid_, SIGTERM);
  Reap(true);
  close(output_);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

std::optional<int> ChildProcess::Reap(bool block) {
  int status = 0;
  if (!exit_code_ && waitpid(pid_, &status, block ? 0 : WNOHANG) == pid_) {
    // A program ended by SIGTERM, which is 15, gives 143.
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exit_code_;
}

}  // namespace zv
