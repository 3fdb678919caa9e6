#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {

enum class FileHostKind { Facebook, GameFile, DiskGameFile };

struct FileHostInfo {
  std::string RootPath;
  std::string Name;
  int Order = 0;  // The lowest is preferred.
  FileHostKind Kind = FileHostKind::Facebook;
  int PingValue = 0;
  float Version = 0;
};

struct FileServerGroup {
  std::vector<FileHostInfo> ServerList;
};

// Chooses the host that game files come from.
class ResourceProviderDispatcher {
 public:
  // Draws one of the best hosts, unless an earlier choice is better than all of them.
  void SetConfig(std::shared_ptr<const FileServerGroup> config);
  bool IsConfigReady() const { return _fileServerGroup != nullptr; }
  const std::optional<FileHostInfo>& Find_K() const { return _defaultGameFile; }

 private:
  std::vector<const FileHostInfo*> Candidates() const;

  std::shared_ptr<const FileServerGroup> _fileServerGroup;
  std::optional<FileHostInfo> _defaultGameFile;
};

}  // namespace zv
