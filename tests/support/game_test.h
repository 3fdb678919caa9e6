#pragma once

#include "frame/player_save_data.h"
#include "support/client_test.h"
#include "support/test_server.h"

namespace zv {

// One headless client and the stand-in server, on one virtual clock. The server runs once a frame,
// so an answer arrives within two frames, and always within a Tap.
//
//   server_.GiveItem(uid(), ItemId::kMoney, 500);  // Arrange the account and save_, then:
//   LogIn();
//   server_.RefuseNext(1131, {server::Cmd::kGacha, 2});  // Or HoldAnswers ... ReleaseAnswers().
//   Tap("@ClickBuy");
//   EXPECT_EQ(LastRequest({server::Cmd::kGacha, 2}).GetInt("id"), 7);
//   ExpectInStepWithServer();
class GameTest : public ClientTest {
 protected:
  explicit GameTest(const TestServerOptions& server_options = {});

  // The player's account, with the starter kit and the name kPlayerName. Made on first use.
  static constexpr char kPlayerName[] = "Mochi";
  const TestAccount& account();
  int uid() { return account().uid; }
  // As the server has it now.
  server::Account OnServer() { return server_.Read(uid()); }

  // Stores the account and `save_` on the device and starts the client, which stops at the title.
  // Launch() alone starts a newcomer.
  void LaunchWithAccount();
  // The same, and on through the title until the loading cover has gone.
  void LogIn();
  // Ends the client and logs in again with what it has stored.
  void Restart();
  // Taps start, and waits until the title and the loading cover have gone.
  void PassTitle();
  // A newcomer's first start: a new account called `name`, and on into the home.
  void SignUp(const std::string& name);

  // Before LogIn: these tutorial missions are still to be played. The others count as done.
  void LeaveMissionsOpen(std::initializer_list<int> ids);

  // Throws when the server has received none.
  WireObject LastRequest(RequestKind kind) const;
  int RequestCount(RequestKind kind) const;
  // Lets what server_.HoldAnswers kept back arrive.
  void ReleaseAnswers();
  void Push(const Command& push);

  // Whether any indicator or the loading cover is up.
  bool IsWaiting() const;
  // The client's currencies and bag are the server's.
  void ExpectInStepWithServer();

  TestServer server_;
  PlayerSaveData save_;

 private:
  TestAccount account_;
};

}  // namespace zv
