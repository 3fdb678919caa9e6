#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/model/account.h"
#include "server/model/chat_line.h"
#include "server/storage/database.h"

namespace zv::server {

// The accounts and the chat lines. All the SQL is here.
class Store {
 public:
  // ":memory:" for a store that is not kept.
  explicit Store(const std::string& path);

  void Begin() { database_.Run("BEGIN IMMEDIATE"); }
  void Commit() { database_.Run("COMMIT"); }
  void Rollback() noexcept { database_.Rollback(); }

  std::optional<Account> LoadAccount(int uid);
  std::vector<Account> LoadAllAccounts();
  void SaveAccount(const Account& account);
  bool HasAccount(int uid);
  std::optional<int> FindByName(const std::string& name);

  // Empty when there is none, so that nobody can log in.
  std::string PasswordHash(int uid);
  void SetPasswordHash(int uid, const std::string& hash);

  // Unique among the creatures, decorations, sub-homes and mails of all players.
  int NextId();

  // The store numbers the line, and keeps a channel's ticks rising, since clients poll by both.
  void AddLine(const std::string& channel, const ChatLine& line);
  // The latest lines that follow both marks, oldest first.
  std::vector<ChatLine> LinesAfter(const std::string& channel, int index, std::int64_t tick);

 private:
  Database database_;
};

}  // namespace zv::server
