/*
 * Keeps one password per account, either in files alone or in the keyring with those files as a
 * fallback. The keyring store reads a file before it asks the keyring, and removes the file once
 * the keyring has taken a newer password. It also remembers what it stored or loaded from the
 * keyring, so that repeated saves end early.
 */
#include "platform/storage/credential_store.h"

#include <map>

#include "platform/storage/files.h"
#include "platform/storage/keyring.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class FileCredentialStore : public CredentialStore {
 public:
  explicit FileCredentialStore(const fs::path& data_dir) : folder_(data_dir / "credentials") {}

  std::optional<std::string> Load(int account_id) override { return ReadFile(PathOf(account_id)); }

  bool Store(int account_id, std::string_view password) override {
    // An unchanged password is not written again. A missing file gives nullopt, which differs even
    // from an empty password.
    return Load(account_id) == password ||
           WriteFileAtomically(PathOf(account_id), password, /*owner_only=*/true);
  }

  bool Erase(int account_id) {
    std::error_code error;
    // Removing a file that does not exist sets no error, so it counts as success.
    fs::remove(PathOf(account_id), error);
    return !error;
  }

 private:
  fs::path PathOf(int account_id) const { return folder_ / std::to_string(account_id); }

  fs::path folder_;
};

// A file exists only while the keyring lacks the newest password, so it is asked first.
class KeyringCredentialStore : public CredentialStore {
 public:
  explicit KeyringCredentialStore(const fs::path& data_dir)
      : keyring_(data_dir), files_(data_dir) {}

  std::optional<std::string> Load(int account_id) override {
    // A password found in a file is not remembered in stored_, so the next Store tries the keyring
    // even if the password is the same, and can move it there.
    if (auto password = files_.Load(account_id)) return password;
    auto password = keyring_.Load(account_id);
    if (password) stored_[account_id] = *password;
    return password;
  }

  bool Store(int account_id, std::string_view password) override {
    const auto known = stored_.find(account_id);
    if (known != stored_.end() && known->second == password) return true;
    // Both halves must succeed: an old file left behind would hide the keyring's newer password
    // from Load. If either fails, the new password goes into the file instead.
    const bool stored = (keyring_.Store(account_id, password) && files_.Erase(account_id)) ||
                        files_.Store(account_id, password);
    // Remembered only on success, so that a failed Store is tried in full the next time.
    if (stored) stored_[account_id] = password;
    return stored;
  }

 private:
  Keyring keyring_;
  FileCredentialStore files_;
  // The game saves often, and a round trip to the keyring would cost frames.
  std::map<int, std::string> stored_;
};

}  // namespace

std::unique_ptr<CredentialStore> MakeFileCredentialStore(const fs::path& data_dir) {
  return std::make_unique<FileCredentialStore>(data_dir);
}

std::unique_ptr<CredentialStore> MakeKeyringCredentialStore(const fs::path& data_dir) {
  return std::make_unique<KeyringCredentialStore>(data_dir);
}

}  // namespace zv
