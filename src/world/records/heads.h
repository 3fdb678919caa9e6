#pragma once

#include <string>

// The portraits of players and sub-homes. A head's id is that of its market row.
namespace zv {

std::string HeadSprite(int head_id);
std::string HeadName(int head_id);

}  // namespace zv
