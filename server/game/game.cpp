/*
 * Runs each request as one transaction and turns whatever happens into an answer. Run finds the
 * route, checks the password and calls the handler, and Transact commits only if nothing threw. An
 * exception passes through the Transaction's destructor, which rolls back, before Handle maps it
 * to an error code.
 */
#include "server/game/game.h"

#include "platform/base/log.h"
#include "server/requests/routes.h"
#include "server/rules/neighbours.h"

namespace zv::server {
namespace {

Routes AllRoutes() {
  Routes all;
  for (const auto area : {AccountRoutes, CareRoutes, ChatRoutes, CreatureRoutes, ExchangeRoutes,
                          FriendRoutes, GachaRoutes, GoalRoutes, HomeRoutes, ItemRoutes,
                          LotteryRoutes, MailRoutes, ShopRoutes, SlotMachineRoutes, VisitRoutes}) {
    for (const Route& route : area()) all.push_back(route);
  }
  return all;
}

bool IsMain(const Command& request, std::string_view pn) {
  return request.cmd == Cmd::kMain && SubCommandOf(request) == pn;
}

}  // namespace

Game::Game(const GameOptions& options)
    : tables_(options.content_dir),
      store_(options.database),
      passwords_(store_, options.hash_rounds),
      random_(options.seed),
      clock_(options.clock),
      routes_(AllRoutes()) {
  // Must stay in the body: Transact uses the store, the passwords and the clock, which are all
  // built by now.
  if (options.neighbours) Transact(AddMissingNeighbours);
}

bool Game::CheckPassword(int uid, const std::string& password) {
  return passwords_.Check(uid, password);
}

Outcome Game::Handle(const Command& request, const IsOnline& is_online) {
  try {
    Outcome outcome;
    // If the commit throws, the outcome is dropped along with its pushes, so nobody hears of a
    // change that was not saved.
    Transact([&](Transaction& tx) { outcome = Run(tx, request, is_online); });
    return outcome;
  } catch (const Refusal& refusal) {
    return {RefusalOf(request, refusal.code)};
  } catch (const WireError&) {
    return {RefusalOf(request, Error::kBadRequest)};
  } catch (const std::exception& error) {
    Log::Error("A request failed: {}", error.what());
    return {RefusalOf(request, Error::kServerFault)};
  }
}

void Game::Transact(const std::function<void(Transaction&)>& change) {
  Transaction tx(tables_, store_, passwords_, random_, clock_());
  change(tx);
  tx.Commit();
}

Outcome Game::Run(Transaction& tx, const Command& request, const IsOnline& is_online) {
  // Sign-up is answered ahead of the password check, so it needs no uid or pwd here.
  if (IsMain(request, kSignUp)) return {AnswerTo(request, SignUp(tx, request.params))};

  const Route& route = RouteOf(request);
  const int uid = request.params.GetInt("uid");
  Require(CheckPassword(uid, request.params.GetText("pwd")), Error::kWrongPassword);
  Call call{tx, tables_, is_online, tx.Open(uid), request.params};
  route.handle(call);

  // Pushes are handed back instead of sent, because the commit is still to come.
  Outcome outcome{AnswerTo(request, std::move(call.out)), std::move(call.pushes)};
  if (IsMain(request, kGameLogin)) outcome.logged_in = uid;
  return outcome;
}

const Route& Game::RouteOf(const Command& request) const {
  const std::string_view pn = SubCommandOf(request);
  // The first match wins, so of two routes with the same cmd and pn the later one is never
  // reached.
  for (const Route& route : routes_) {
    if (route.cmd == request.cmd && route.pn == pn) return route;
  }
  throw Refusal{Error::kUnknownRequest};
}

}  // namespace zv::server
