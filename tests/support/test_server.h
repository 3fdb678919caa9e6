#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/game/messages.h"
#include "server/model/account.h"
#include "server/model/errors.h"
#include "server/web/endpoints.h"

namespace zv {

namespace server {
class Tables;
}

struct TestAccount {
  int uid = 0;
  std::string password;
};

// Names requests: {server::Cmd::kGacha, 2}, all of a command with {cmd}, or all with {}.
struct RequestKind {
  static constexpr int kAny = -1;

  std::string_view cmd;
  int pn = kAny;

  bool Matches(const Command& request) const;
};

struct TestServerOptions {
  std::uint64_t seed = 1;
  bool neighbours = true;
  std::string database = ":memory:";
};

// The real server inside the test, on free ports, with a clock that moves only when told. Its game
// side acts only inside Poll. The web side answers by itself.
class TestServer {
 public:
  explicit TestServer(const TestServerOptions& options = {});
  ~TestServer();

  int port() const;
  std::string web_base() const;
  const server::Tables& tables() const;  // In server/game/tables.h.
  void Poll();

  // The clock starts at noon UTC on 15 June 2025.
  std::int64_t now() const;
  void AdvanceClock(double seconds);

  // Accounts. A client sees a change with the next answer that carries it, so mostly at its login.

  // As after signing up, with the starter kit and the welcome mails. An empty name leaves the
  // player unnamed, and uid 0 takes a free one.
  TestAccount CreateAccount(const std::string& name = "", int uid = 0);
  server::Account Read(int uid);
  void Edit(int uid, const std::function<void(server::Account&)>& edit);
  void EditCreature(int uid, int udid, const std::function<void(server::Creature&)>& edit);
  // Adds to the bag or to a currency.
  void GiveItem(int uid, int item_id, int amount);
  // These return the new id. The creature is full, clean and one day old.
  int GiveCreature(int uid, int species = 1001, int home = server::kMainHome);
  int GiveDecoration(int uid, int item_id, int home = server::kMainHome);
  int GiveSubHome(int uid, const std::string& name = server::kNoName, int background = 54001);
  // Amount 0 attaches the species `item_id`.
  int GiveMail(int uid, int item_id, int amount, int title_id = 45301);
  void MakeFriends(int uid, int other_uid);
  bool IsOnline(int uid) const;

  // Requests and answers.

  // The parameters of those received so far, oldest first.
  std::vector<WireObject> Requests(RequestKind kind = {}) const;
  const std::vector<LoginRequest>& Logins() const;
  void ForgetRequests();  // Web requests and logins too.
  void RefuseNext(int code, RequestKind kind = {});
  void RefuseNextLogin(int code);
  void EditNextAnswer(RequestKind kind, std::function<void(WireObject&)> edit);
  // The requests are still carried out at once, and pushes still go out.
  void HoldAnswers(RequestKind kind = {});
  void ReleaseAnswers();
  // See server/game/messages.h: KickPush, SystemMessagePush, KickProgressPush and so on.
  void Push(int uid, const Command& push);

  // Connections.

  void DropConnections();
  // Drops the connections and refuses new ones, on both ports, until Start.
  void Stop();
  void Start();

  // The web side. At first the gate is open, build 1 is the newest, and there is neither a table to
  // download nor an announcement.

  void EditSite(const std::function<void(server::Site&)>& edit);
  void CloseGate(const std::string& notice);
  void PublishBuild(int build, bool skippable = true);
  // Without `json`, the table has the rows that the client was built with.
  void PublishTable(const std::string& name, int version, const std::string& json = "");
  // In every language.
  void SetAnnouncement(const server::Announcement& announcement);
  void AnnounceWelcome();
  // `what` is a path, such as "ServerGate.php", or a form's "cmd", such as "gfs".
  void AnswerNextWebRequest(const std::string& what, server::WebAnswer answer);
  // Those with that path or "cmd"; all for none.
  std::vector<server::WebRequest> WebRequests(const std::string& what = "") const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zv
