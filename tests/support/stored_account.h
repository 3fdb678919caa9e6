#pragma once

#include <filesystem>

#include "frame/player_save_data.h"
#include "support/test_server.h"

namespace zv {

// That of a player who has been through the tutorial.
PlayerSaveData SaveAfterTutorial();

// Leaves the save and the password in a data folder, as an earlier run of the client would have.
void StoreAccount(const std::filesystem::path& data_dir, const TestAccount& account,
                  PlayerSaveData save);

}  // namespace zv
