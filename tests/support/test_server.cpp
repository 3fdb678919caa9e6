/*
 * Wraps a whole game server for tests and puts hooks into its lobby and web side. Each hook first
 * records what came in, then looks for a plan that the test has left: a refusal, an edit of an
 * answer, or a ready web answer. A plan serves one request and is then gone. The game side runs
 * inside Poll, so its records need no lock, whereas web requests arrive on the server's own
 * threads and share web_mutex with the test. Accounts are read and changed through transactions,
 * and the site through EditSite.
 */
#include "support/test_server.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/wire/packed_file.h"
#include "server/rules/belongings.h"
#include "server/rules/new_account.h"
#include "server/server.h"
#include "server/web/welcome.h"

namespace zv {
namespace {

using server::Account;
using server::Transaction;

// Noon UTC on 15 June 2025, in milliseconds since 1970.
constexpr std::int64_t kStartTick = 1'749'988'800'000;

// An empty `what` fits every request. Otherwise it must equal the path or the form's "cmd", and a
// form without "cmd" can fit by its path alone.
struct WebKind {
  std::string what;

  bool Matches(const server::WebRequest& request) const {
    const auto cmd = request.form.find("cmd");
    return what.empty() || what == request.path ||
           (cmd != request.form.end() && what == cmd->second);
  }
};

// Takes out the first plan that was made for such a request.
template <class Kind, class Plan>
std::optional<Plan> TakePlan(std::vector<std::pair<Kind, Plan>>& plans, const auto& request) {
  // Plans are tried in the order they were added, so two for the same kind serve the first and the
  // second such request. When none fits, the list stays as it was.
  const auto found =
      std::ranges::find_if(plans, [&](const auto& plan) { return plan.first.Matches(request); });
  if (found == plans.end()) return std::nullopt;
  // Moved out before the erase, which destroys the entry.
  Plan plan = std::move(found->second);
  plans.erase(found);
  return plan;
}

}  // namespace

bool RequestKind::Matches(const Command& request) const {
  // The sub-command is compared as text. {kGacha, 2} needs that command and the sub-command "2",
  // while an empty cmd or kAny leaves its half open.
  return (cmd.empty() || cmd == request.cmd) &&
         (pn == kAny || std::to_string(pn) == server::SubCommandOf(request));
}

// The clock and the hooks keep a pointer to this object, so it must stay at one address;
// TestServer holds it through a pointer.
struct TestServer::State {
  explicit State(const TestServerOptions& options)
      : server(0, 0,
               {.content_dir = ZV_CONTENT_DIR,
                .database = options.database,
                .seed = options.seed,
                .clock = [this] { return Now(); },
                .hash_rounds = 2,
                .neighbours = options.neighbours}) {
    server.lobby.SetInterceptors({.login = std::bind_front(&State::OnLogin, this),
                                  .request = std::bind_front(&State::OnRequest, this),
                                  .answer = std::bind_front(&State::OnAnswer, this)});
    server.web.SetInterceptor(std::bind_front(&State::OnWebRequest, this));
  }

  // Rounded because fractions add up inexactly: ten steps of 0.1 give slightly less than 1, and
  // truncating would lose a tick.
  std::int64_t Now() const { return kStartTick + std::llround(seconds * server::kSecond); }

  std::optional<int> OnLogin(const LoginRequest& login) {
    // Recorded before the refusal is looked up, so Logins also shows the refused ones.
    logins.push_back(login);
    // The exchange clears the code, so only one login is refused.
    return std::exchange(login_refusal, std::nullopt);
  }

  std::optional<int> OnRequest(const Command& request) {
    // Kept even when a refusal follows, so Requests counts refused requests too.
    requests.push_back(request);
    return TakePlan(refusals, request);
  }

  void OnAnswer(int connection, const Command& request, Command answer) {
    // Edits come before holding, so a held answer is already edited, and its plan is used up when
    // the answer is made rather than when it is released.
    if (const auto edit = TakePlan(answer_edits, request)) (*edit)(answer.params);
    if (holding && holding->Matches(request)) {
      held.emplace_back(connection, std::move(answer));
    } else {
      server.sockets.Send(connection, answer);
    }
  }

  std::optional<server::WebAnswer> OnWebRequest(const server::WebRequest& request) {
    // Runs on a web thread while the test may be adding plans or reading the records.
    const std::lock_guard lock(web_mutex);
    web_requests.push_back(request);
    return TakePlan(web_answers, request);
  }

  // Runs `give` on the account and passes its result on.
  int Give(int uid, const std::function<int(Transaction&, Account&)>& give) {
    int id = 0;
    // The id leaves through the captured variable, since `give` runs inside the transaction.
    server.game.Transact([&](Transaction& tx) { id = give(tx, tx.Open(uid)); });
    return id;
  }

  double seconds = 0;
  std::vector<LoginRequest> logins;
  std::vector<Command> requests;
  std::optional<int> login_refusal;
  std::vector<std::pair<RequestKind, int>> refusals;
  std::vector<std::pair<RequestKind, std::function<void(WireObject&)>>> answer_edits;
  std::optional<RequestKind> holding;
  std::vector<std::pair<int, Command>> held;

  std::mutex web_mutex;  // Guards the two below.
  std::vector<server::WebRequest> web_requests;
  std::vector<std::pair<WebKind, server::WebAnswer>> web_answers;

  server::Server server;  // Last, so that its threads end first.
};

TestServer::TestServer(const TestServerOptions& options)
    : state_(std::make_unique<State>(options)) {}

// Defined here because the unique_ptr can delete State only where State is complete.
TestServer::~TestServer() = default;

int TestServer::port() const {
  return state_->server.sockets.port();
}

std::string TestServer::web_base() const {
  return state_->server.web.base();
}

const server::Tables& TestServer::tables() const {
  return state_->server.game.tables();
}

void TestServer::Poll() {
  state_->server.sockets.Poll();
}

std::int64_t TestServer::now() const {
  return state_->Now();
}

void TestServer::AdvanceClock(double seconds) {
  state_->seconds += seconds;
}

TestAccount TestServer::CreateAccount(const std::string& name, int uid) {
  TestAccount created;
  state_->server.game.Transact([&](Transaction& tx) {
    // The uid is picked inside the transaction that also creates the account and issues its
    // password.
    created.uid = uid != 0 ? uid : FreeUid(tx);
    Account& account = server::CreateAccount(tx, created.uid);
    if (!name.empty()) Rename(tx, account, name);
    created.password = tx.passwords.Issue(created.uid);
  });
  return created;
}

Account TestServer::Read(int uid) {
  Account copy;
  // The result is a snapshot: changing it does not touch the server, and later changes on the
  // server do not show in it.
  Edit(uid, [&](Account& account) { copy = account; });
  return copy;
}

void TestServer::Edit(int uid, const std::function<void(Account&)>& edit) {
  state_->server.game.Transact([&](Transaction& tx) { edit(tx.Open(uid)); });
}

void TestServer::EditCreature(int uid, int udid,
                              const std::function<void(server::Creature&)>& edit) {
  Edit(uid, [&](Account& a) { edit(FindOwned(a.creatures, &server::Creature::udid, udid)); });
}

void TestServer::GiveItem(int uid, int item_id, int amount) {
  Edit(uid, [&](Account& account) { server::GiveItem(account, item_id, amount); });
}

int TestServer::GiveCreature(int uid, int species, int home) {
  return state_->Give(uid, [&](Transaction& tx, Account& account) {
    server::Creature& creature = server::GiveCreature(tx, account, species);
    // The reference points at the creature that was just given, so these changes must be made
    // before the transaction ends.
    creature.birth_tick -= server::kDay;
    creature.feed = creature.feed_max;
    creature.cur_clean = server::kFullyClean;
    creature.pocket_index = home;
    return creature.udid;
  });
}

int TestServer::GiveDecoration(int uid, int item_id, int home) {
  return state_->Give(uid, [&](Transaction& tx, Account& account) {
    server::Decoration& decoration = PlaceDecoration(tx, account, item_id);
    decoration.pocket_index = home;
    return decoration.id;
  });
}

int TestServer::GiveSubHome(int uid, const std::string& name, int background) {
  return state_->Give(uid, [&](Transaction& tx, Account& account) {
    server::SubHome& home = AddSubHome(tx, account, background);
    home.home_name = name;
    return home.id;
  });
}

int TestServer::GiveMail(int uid, int item_id, int amount, int title_id) {
  return state_->Give(uid, [&](Transaction& tx, Account& account) {
    return SendMail(tx, account, title_id, item_id, amount).id;
  });
}

void TestServer::MakeFriends(int uid, int other_uid) {
  // Both accounts are opened in one transaction, so the two sides of the friendship change
  // together.
  state_->server.game.Transact(
      [&](Transaction& tx) { Befriend(tx.Open(uid), tx.Open(other_uid)); });
}

bool TestServer::IsOnline(int uid) const {
  return state_->server.lobby.IsOnline(uid);
}

std::vector<WireObject> TestServer::Requests(RequestKind kind) const {
  std::vector<WireObject> found;
  for (const Command& request : state_->requests) {
    if (kind.Matches(request)) found.push_back(request.params);
  }
  return found;
}

const std::vector<LoginRequest>& TestServer::Logins() const {
  return state_->logins;
}

// Clears only the records. Refusals, edits, web answers and held answers that are still waiting
// stay in force.
void TestServer::ForgetRequests() {
  state_->logins.clear();
  state_->requests.clear();
  const std::lock_guard lock(state_->web_mutex);
  state_->web_requests.clear();
}

void TestServer::RefuseNext(int code, RequestKind kind) {
  // An earlier, wider plan goes first: after RefuseNext(5) and RefuseNext(7, kind), the next
  // request gets 5 even if it is of that kind.
  state_->refusals.emplace_back(kind, code);
}

void TestServer::RefuseNextLogin(int code) {
  // There is one slot, not a queue, so a second call before the next login replaces the first
  // code.
  state_->login_refusal = code;
}

void TestServer::EditNextAnswer(RequestKind kind, std::function<void(WireObject&)> edit) {
  state_->answer_edits.emplace_back(kind, std::move(edit));
}

void TestServer::HoldAnswers(RequestKind kind) {
  // Only one kind is held at a time. A second call replaces it, but answers already held stay
  // held.
  state_->holding = kind;
}

void TestServer::ReleaseAnswers() {
  // Holding ends first, so later answers go straight out. The held ones then follow in the order
  // they were made, each to the connection it was meant for, and the exchange empties the list so
  // that none is sent twice.
  state_->holding.reset();
  for (const auto& [connection, answer] : std::exchange(state_->held, {})) {
    state_->server.sockets.Send(connection, answer);
  }
}

void TestServer::Push(int uid, const Command& push) {
  state_->server.lobby.Push(uid, push);
}

void TestServer::DropConnections() {
  state_->server.sockets.CloseAll();
}

void TestServer::Stop() {
  DropConnections();
  state_->server.sockets.StopListening();
  state_->server.web.StopListening();
}

void TestServer::Start() {
  state_->server.sockets.Listen();
  state_->server.web.Listen();
}

void TestServer::EditSite(const std::function<void(server::Site&)>& edit) {
  state_->server.web.EditSite(edit);
}

void TestServer::CloseGate(const std::string& notice) {
  EditSite([&](server::Site& site) { site.gate = notice; });
}

void TestServer::PublishBuild(int build, bool skippable) {
  EditSite([&](server::Site& site) {
    site.newest_build = build;
    site.update_skippable = skippable;
    // Without this, publishing a second build would add another set of links behind the first.
    site.update_urls.clear();
    for (const char* language : server::kLanguageFolders) {
      site.update_urls.push_back(std::string("https://example.org/update/") + language);
    }
  });
}

void TestServer::PublishTable(const std::string& name, int version, const std::string& json) {
  // Packed before the site is touched, so a failure here leaves the published tables unchanged.
  const std::string packed =
      json.empty() ? server::ReadPackedTable(ZV_CONTENT_DIR, name) : PackLzma(json);
  EditSite([&](server::Site& site) { site.tables[name] = {version, packed}; });
}

void TestServer::SetAnnouncement(const server::Announcement& announcement) {
  EditSite([&](server::Site& site) { site.announcements.fill(announcement); });
}

void TestServer::AnnounceWelcome() {
  EditSite([](server::Site& site) { site.announcements = server::WelcomeAnnouncements(); });
}

void TestServer::AnswerNextWebRequest(const std::string& what, server::WebAnswer answer) {
  const std::lock_guard lock(state_->web_mutex);
  state_->web_answers.emplace_back(WebKind{what}, std::move(answer));
}

std::vector<server::WebRequest> TestServer::WebRequests(const std::string& what) const {
  const std::lock_guard lock(state_->web_mutex);
  // Copied under the lock, since web threads may add to the list at any time.
  std::vector<server::WebRequest> found = state_->web_requests;
  std::erase_if(found, [&](const auto& request) { return !WebKind{what}.Matches(request); });
  return found;
}

}  // namespace zv
