#pragma once

// All that a screen needs to talk to the game server:
//
//   UI_Common::Inst().ShowLoadingFlower(true);
//   NetworkManager::gachaRequest().SendGogacha(id, Keep(&GachaItem::OnGoGachaBack));
//
//   void GachaItem::OnGoGachaBack(const WireObject& answer) {
//     if (!WireObjectUtil::Accept(answer)) return;

#include "net/network_manager.h"
#include "net/wire_object_util.h"
