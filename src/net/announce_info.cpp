/*
 * Holds the announcement record that GameMain hands out by reference.
 */
#include "net/announce_info.h"

#include "frame/game_main.h"

namespace zv {

AnnounceInfo& GameMain::announceInfo() {
  return Engine::Local<AnnounceInfo>();
}

}  // namespace zv
