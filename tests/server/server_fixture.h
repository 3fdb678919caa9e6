/*
 * Gives each server test a running server, an account named Mika and a Bot logged in to it.
 * Requests go over the connection through Ok and Refused, while Me and Edit reach the stored
 * account directly, even when the bot has been kicked.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "server/game/tables.h"
#include "server/storage/account_json.h"
#include "support/bot.h"
#include "support/test_server.h"

namespace zv::server {

inline constexpr int kApple = 101;
inline constexpr int kSoap = 111;
inline constexpr int kPicnic = 201;
inline constexpr int kBroom = 211;
inline constexpr int kShower = 221;
inline constexpr int kParcel = 301;
inline constexpr int kBed = 501;
inline constexpr int kToilet = 511;
inline constexpr int kPlant = 551;
inline constexpr int kEnglish = 2;

inline WireObject Keys(std::initializer_list<WireObject::Field> fields) {
  WireObject object;
  for (const auto& [key, value] : fields) object.Put(key, value);
  return object;
}

// A server with one player who has logged in.
class ServerTest : public testing::Test {
 protected:
  WireObject Ok(std::string_view cmd, int pn, std::initializer_list<WireObject::Field> keys = {}) {
    // A failed check prints the answer but still returns it, so the test runs on.
    WireObject answer = bot.Ask(cmd, pn, Keys(keys));
    EXPECT_TRUE(answer.GetBool("succed")) << answer.Dump();
    return answer;
  }

  // The error code, having checked that the account is untouched.
  int Refused(std::string_view cmd, int pn, const WireObject& keys = {}) {
    const std::string before = AccountToJson(Me());
    const WireObject answer = bot.Ask(cmd, pn, keys);
    EXPECT_FALSE(answer.GetBool("succed"));
    EXPECT_EQ(AccountToJson(Me()), before);
    return answer.GetInt("errorcode");
  }

  // Returns a copy; changes to it are lost unless made through Edit.
  Account Me() { return server.Read(uid); }
  void Edit(const std::function<void(Account&)>& edit) { server.Edit(uid, edit); }

  // The order matters: each member below is built from those above it, and the bot goes away
  // before its server does.
  TestServer server;
  const Tables& tables = server.tables();
  const TestAccount account = server.CreateAccount("Mika");
  const int uid = account.uid;
  Bot bot{server, account};
};

}  // namespace zv::server
