#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace zv::server {

// The rows of one query, read in order. It must not outlive its database.
class Rows {
 public:
  bool Next();
  int Int(int column) const;
  std::int64_t Long(int column) const;
  std::string Text(int column) const;

 private:
  friend class Database;
  explicit Rows(sqlite3_stmt* statement);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

// An SQLite connection. Values reach a statement only by binding; a failure throws runtime_error.
class Database {
 public:
  using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

  explicit Database(const std::string& path);

  Rows Query(const char* sql, Values values = {});
  void Run(const char* sql, Values values = {}) { Query(sql, values).Next(); }
  // Undoes the open transaction, if there is one.
  void Rollback() noexcept;

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace zv::server
