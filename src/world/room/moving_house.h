#pragma once

#include <string>

// What the ways of moving something to another home share.
namespace zv {

struct DecorateUnit;
struct NubiUnit;
struct SubHomeUnit;

// The real main home, whichever home is shown in its place.
inline constexpr int kMainHomeId = 0;
// As it is called within a sentence.
std::string MainHomeName();
// Any of the player's homes, as lists show it. An unknown one has no name.
SubHomeUnit OwnHome(int id);

void AnnounceMove(const NubiUnit& creature, const std::string& home_name);
void AnnounceMove(const DecorateUnit& decoration, const std::string& home_name);

}  // namespace zv
