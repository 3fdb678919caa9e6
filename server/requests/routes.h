#pragma once

#include "server/game/call.h"

// Each file of this folder answers the requests of one area, and ends with the list of them.
namespace zv::server {

inline constexpr std::string_view kSignUp = "0";
inline constexpr std::string_view kGameLogin = "1";

// The one request that needs no account.
WireObject SignUp(Transaction& tx, const WireObject& in);

Routes AccountRoutes();
Routes CareRoutes();
Routes ChatRoutes();
Routes CreatureRoutes();
Routes ExchangeRoutes();
Routes FriendRoutes();
Routes GachaRoutes();
Routes GoalRoutes();
Routes HomeRoutes();
Routes ItemRoutes();
Routes LotteryRoutes();
Routes MailRoutes();
Routes ShopRoutes();
Routes SlotMachineRoutes();
Routes VisitRoutes();

}  // namespace zv::server
