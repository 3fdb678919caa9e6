/*
 * Reads and replaces whole files, and works out paths for them. WriteFileAtomically fills a
 * temporary file and renames it over the target, so a reader finds either the old bytes or the new
 * ones, not a mixture. ReadFile gives all the bytes or nothing. Failures come back as return
 * values, and a failed write is also logged.
 */
#include "platform/storage/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/log.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kReadableByAll = 0644;
constexpr std::size_t kChunkSize = 64 << 10;

// Owns one file descriptor and closes it at the end of its scope. A negative one, as a failed open
// returns, is held but not closed.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(fd_);
  }

  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }

 private:
  int fd_;
};

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    // One write may take only part of the bytes: if it takes 4 of 10, the loop goes on with the
    // other 6. An interrupted call takes none and is repeated.
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

// Makes a rename outlast a power cut. Not every file system can, so failure is no error.
void SyncFolder(const fs::path& folder) {
  const Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.IsOpen()) fsync(handle.Get());
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status;
  if (!file.IsOpen() || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  std::string bytes;
  // Only a hint; the loop reads until the end of the file, even if its size has changed since.
  bytes.reserve(status.st_size);
  std::array<char, kChunkSize> chunk;
  while (const ssize_t count = read(file.Get(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(chunk.data(), count);
  }
  return bytes;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, bool owner_only) {
  // A bare file name has no parent, and its folder is the current one.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code shows_in_the_write;
  fs::create_directories(folder, shows_in_the_write);

  // Placed beside the target, because rename works only within one file system. The call below
  // replaces the Xs, so this string then holds the real name.
  std::string temporary = path.string() + ".tmp-XXXXXX";
  const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
  // Each step runs only if the one before it worked. The bytes must reach the disk before the
  // rename, or a power cut could leave the target's name on an incomplete file.
  if (file.IsOpen() && fchmod(file.Get(), owner_only ? kOwnerOnly : kReadableByAll) == 0 &&
      WriteAll(file, bytes) && fsync(file.Get()) == 0 &&
      rename(temporary.c_str(), path.c_str()) == 0) {
    SyncFolder(folder);
    return true;
  }
  // Saved first, as unlink may change errno.
  const int error = errno;
  if (file.IsOpen()) unlink(temporary.c_str());
  Log::Error("Cannot write {}: {}", path.string(), std::strerror(error));
  return false;
}

std::optional<fs::path> ResolveInside(const fs::path& root, std::string_view relative) {
  const fs::path path(relative);
  // Compares whole path elements, so "a..b" passes, while "a/../b" is refused although it would
  // stay inside.
  const bool climbs = std::find(path.begin(), path.end(), "..") != path.end();
  // A null character would cut the path short once it is passed on as a C string.
  if (climbs || path.is_absolute() || relative.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  const fs::path normal = path.lexically_normal();
  // What shrinks to nothing, such as "./", would name the root itself.
  if (normal.empty() || normal == ".") return std::nullopt;
  return root / normal;
}

fs::path UnusedPath(const fs::path& path) {
  fs::path candidate = path;
  std::error_code error;
  // For a taken "log" this tries "log.2", then "log.3". If the check itself fails, exists returns
  // false and the search ends with that candidate.
  for (int number = 2; fs::exists(candidate, error); ++number) {
    candidate = fmt::format("{}.{}", path.string(), number);
  }
  return candidate;
}

}  // namespace zv
