#pragma once

#include "server/game/game.h"
#include "server/net/lobby.h"
#include "server/net/socket_host.h"
#include "server/web/web_host.h"

namespace zv::server {

// The stand-in game and web server. The web side answers from the start; the game side does while
// its owner calls sockets.Run() or sockets.Poll().
struct Server {
  // Port 0 takes a free one. Throws runtime_error if a port, the tables or the database fail.
  Server(int port, int web_port, const GameOptions& options, const Site& site = {})
      : sockets(port),
        web(web_port, options.content_dir, site),
        game(options),
        lobby(sockets, game) {
    web.EditSite([this](Site& live) { live.game_port = sockets.port(); });
  }

  SocketHost sockets;
  WebHost web;
  Game game;
  Lobby lobby;
};

}  // namespace zv::server
