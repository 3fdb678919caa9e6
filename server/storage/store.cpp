/*
 * Keeps each account as one JSON text in SQLite, with uid and name repeated as columns for
 * lookups, next to tables for password hashes, chat lines and an id counter. The constructor
 * creates what is lacking, so the other methods can count on the tables. None of them opens a
 * transaction; a caller that needs several calls to succeed or fail together puts them between
 * Begin and Commit.
 */
#include "server/storage/store.h"

#include <algorithm>

#include "server/storage/account_json.h"

namespace zv::server {
namespace {

constexpr int kLinesPerAnswer = 100;

constexpr const char* kSetUp[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "PRAGMA busy_timeout = 2000",
    "CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY, name TEXT, state TEXT)",
    "CREATE TABLE IF NOT EXISTS passwords (uid INTEGER PRIMARY KEY, hash TEXT)",
    "CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER)",
    ("CREATE TABLE IF NOT EXISTS lines (id INTEGER PRIMARY KEY, channel TEXT, uid INTEGER,"
     " name TEXT, head_id INTEGER, content TEXT, tick INTEGER)"),
    "CREATE INDEX IF NOT EXISTS lines_by_channel ON lines (channel, tick)",
};

}  // namespace

Store::Store(const std::string& path) : database_(path) {
  for (const char* sql : kSetUp) database_.Run(sql);
}

std::optional<Account> Store::LoadAccount(int uid) {
  Rows rows = database_.Query("SELECT state FROM accounts WHERE uid = ?", {uid});
  if (!rows.Next()) return std::nullopt;
  return AccountFromJson(rows.Text(0));
}

std::vector<Account> Store::LoadAllAccounts() {
  std::vector<Account> accounts;
  Rows rows = database_.Query("SELECT state FROM accounts ORDER BY uid");
  while (rows.Next()) accounts.push_back(AccountFromJson(rows.Text(0)));
  return accounts;
}

void Store::SaveAccount(const Account& account) {
  // The name column is written from the same account as the JSON, so FindByName follows a rename
  // once it is saved.
  database_.Run("INSERT OR REPLACE INTO accounts VALUES (?, ?, ?)",
                {account.player.uid, account.player.player_name, AccountToJson(account)});
}

bool Store::HasAccount(int uid) {
  return database_.Query("SELECT 1 FROM accounts WHERE uid = ?", {uid}).Next();
}

std::optional<int> Store::FindByName(const std::string& name) {
  // The table does not keep names unique; of several matches, the first row found is returned.
  Rows rows = database_.Query("SELECT uid FROM accounts WHERE name = ?", {name});
  if (!rows.Next()) return std::nullopt;
  return rows.Int(0);
}

std::string Store::PasswordHash(int uid) {
  Rows rows = database_.Query("SELECT hash FROM passwords WHERE uid = ?", {uid});
  return rows.Next() ? rows.Text(0) : "";
}

void Store::SetPasswordHash(int uid, const std::string& hash) {
  database_.Run("INSERT OR REPLACE INTO passwords VALUES (?, ?)", {uid, hash});
}

int Store::NextId() {
  // The first call inserts 1 and later ones run into the conflict and count up: 1, 2, 3. Being one
  // statement, it leaves no gap between reading and writing. A rollback takes the number back too.
  Rows rows = database_.Query(
      "INSERT INTO counters VALUES ('id', 1)"
      " ON CONFLICT (name) DO UPDATE SET value = value + 1 RETURNING value");
  rows.Next();
  return rows.Int(0);
}

void Store::AddLine(const std::string& channel, const ChatLine& line) {
  // If the channel's newest tick is 500, a line sent at 480 or 500 gets 501, and one sent at 600
  // keeps 600. The aggregate gives one row even for an empty channel, where coalesce supplies 0,
  // so the first line is inserted as well.
  database_.Run(
      "INSERT INTO lines (channel, uid, name, head_id, content, tick)"
      " SELECT ?1, ?2, ?3, ?4, ?5, max(?6, coalesce(max(tick) + 1, 0))"
      " FROM lines WHERE channel = ?1",
      {channel, line.uid, line.name, line.head_id, line.content, line.tick});
}

std::vector<ChatLine> Store::LinesAfter(const std::string& channel, int index, std::int64_t tick) {
  // Descending order makes the limit keep the newest 100 and drop older ones; the reversal below
  // restores the reading order.
  Rows rows = database_.Query(
      "SELECT id, uid, name, head_id, content, tick FROM lines"
      " WHERE channel = ? AND id > ? AND tick > ? ORDER BY tick DESC LIMIT ?",
      {channel, index, tick, kLinesPerAnswer});
  std::vector<ChatLine> lines;
  while (rows.Next()) {
    lines.push_back(
        {rows.Int(0), rows.Int(1), rows.Text(2), rows.Int(3), rows.Text(4), rows.Long(5)});
  }
  std::ranges::reverse(lines);
  return lines;
}

}  // namespace zv::server
