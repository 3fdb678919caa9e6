#pragma once

// The tutorial's missions, and the other things that happen once on a device.
namespace zv::MissionId {

inline constexpr int kFirstName = 1;
inline constexpr int kFirstCreature = 10;
inline constexpr int kGiftBox = 11;
inline constexpr int kDroppings = 12;
inline constexpr int kCrowded = 13;
inline constexpr int kShopTour = 14;
inline constexpr int kFirstSubHome = 15;
inline constexpr int kTopLevel = 1000;

}  // namespace zv::MissionId
