#pragma once

#include <string>

#include "frame/player_save_data.h"

// Stores the local save: the password in the credential store, the rest as a JSON preference.
namespace zv::SaveLoadData {

// A fresh record on a first run, and when the stored text is unreadable.
PlayerSaveData LoadDataJ();
// Gives the JSON text. A failure is logged, and leaves the stored save as it was.
std::string SaveDataJ(const PlayerSaveData& data);

}  // namespace zv::SaveLoadData
