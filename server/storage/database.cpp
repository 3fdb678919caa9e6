/*
 * Wraps SQLite so that a query is prepared, gets its values bound in order and is then stepped row
 * by row. Query itself executes nothing: the statement starts with the first Next, which is why
 * Database::Run calls it once. Failures to open, prepare, bind or step go through Check, which
 * throws with the connection's latest message.
 */
#include "server/storage/database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace zv::server {
namespace {

void Check(sqlite3* connection, bool succeeded) {
  if (!succeeded) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

int Bind(sqlite3_stmt* statement, int position, std::int64_t value) {
  return sqlite3_bind_int64(statement, position, value);
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not outlive the call.
int Bind(sqlite3_stmt* statement, int position, std::string_view value) {
  // A null pointer would bind NULL instead of the empty text.
  return sqlite3_bind_text(statement, position, value.empty() ? "" : value.data(),
                           static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

}  // namespace

Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

bool Rows::Next() {
  const int result = sqlite3_step(statement_.get());
  // SQLITE_DONE is the normal end. Another step would run the statement again, so callers stop at
  // the first false.
  Check(sqlite3_db_handle(statement_.get()), result == SQLITE_ROW || result == SQLITE_DONE);
  return result == SQLITE_ROW;
}

int Rows::Int(int column) const {
  return sqlite3_column_int(statement_.get(), column);
}

std::int64_t Rows::Long(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  // A NULL column reads as the empty string.
  if (!text) return {};
  return std::string(text, sqlite3_column_bytes(statement_.get(), column));
}

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(path.c_str(), &connection);
  // A failed open can still leave a handle. Owning it before the check gets it closed when Check
  // throws.
  connection_.reset(connection);
  Check(connection, result == SQLITE_OK);
}

Rows Database::Query(const char* sql, Values values) {
  sqlite3* connection = connection_.get();
  sqlite3_stmt* statement = nullptr;
  Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK);
  // Owned at once, so that a failing bind still finalizes the statement.
  Rows rows(statement);
  int position = 0;
  for (const auto& value : values) {
    // Parameters count from 1, while the columns of a row count from 0.
    const int result = std::visit([&](auto v) { return Bind(statement, ++position, v); }, value);
    Check(connection, result == SQLITE_OK);
  }
  return rows;
}

void Database::Rollback() noexcept {
  // The result is ignored, since a rollback without an open transaction is an error to SQLite.
  sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace zv::server
