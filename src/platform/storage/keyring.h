#pragma once

#include "platform/storage/credential_store.h"

namespace zv {

// The desktop's Secret Service, not contacted before the first use. Every wait for it is bounded.
class Keyring : public CredentialStore {
 public:
  explicit Keyring(const std::filesystem::path& data_dir);

  std::optional<std::string> Load(int account_id) override;
  bool Store(int account_id, std::string_view password) override;

 private:
  bool Answers();

  std::string data_dir_;
  std::optional<bool> answers_;  // None until asked.
};

}  // namespace zv
