#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// One password for each account, so that storing a new account's never costs the old one's.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  virtual std::optional<std::string> Load(int account_id) = 0;
  // True once the password is safely stored. Storing the same one again is cheap.
  virtual bool Store(int account_id, std::string_view password) = 0;
};

// Files in the data folder that only their owner can read.
std::unique_ptr<CredentialStore> MakeFileCredentialStore(const std::filesystem::path& data_dir);
// The Secret Service, keyed by data folder and account; the files above where none answers.
std::unique_ptr<CredentialStore> MakeKeyringCredentialStore(const std::filesystem::path& data_dir);

}  // namespace zv
