#pragma once

#include <string>
#include <string_view>

#include "frame/player_save_data.h"

// The stored form of the local save: one JSON object.
namespace zv::SaveText {

// Fills in what it can. False when any of the text was unreadable, or anything but white space
// follows the record.
bool Read(std::string_view text, PlayerSaveData& data);
std::string Write(const PlayerSaveData& data);

}  // namespace zv::SaveText
