/*
 * Runs another program and collects what it prints. A pipe takes both output streams, the parent
 * reads it until the child's side closes, and only then is the child waited for. Failure to start
 * throws, while a bad exit is reported in the result.
 */
#include "tools/pack/process.h"

#include <array>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zv::pack {
namespace {

std::string ReadToEnd(int descriptor) {
  std::string text;
  std::array<char, 4096> chunk;
  for (ssize_t size; (size = read(descriptor, chunk.data(), chunk.size())) > 0;) {
    text.append(chunk.data(), size);
  }
  return text;
}

}  // namespace

ProcessResult RunProcess(std::vector<std::string> command) {
  // Points into the strings of `command`, which must stay unchanged until the spawn.
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  int ends[2];
  // The child loses the original ends on exec; the copies made by dup2 stay open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  const auto [read_end, write_end] = ends;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, write_end, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, write_end, STDERR_FILENO);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this end is open, the read below would never meet the end.
  close(write_end);
  // Reading comes before waiting, since a child that fills the pipe blocks until someone reads.
  std::string output = ReadToEnd(read_end);
  close(read_end);
  // Checked only now so that both ends are closed before throwing.
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);

  int status = 0;
  const bool ended = waitpid(child, &status, 0) == child;
  return {ended && WIFEXITED(status) && WEXITSTATUS(status) == 0, std::move(output)};
}

}  // namespace zv::pack
