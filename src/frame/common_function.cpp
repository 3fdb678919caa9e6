/*
 * Small helpers without state of their own, shared by the screens: cloning rows, converting and
 * formatting times, checking text and loading assets. The text checks only answer yes or no and
 * change nothing. CloneRow is the base of the row pools in the header, which call it whenever a
 * pool has to grow.
 */
#include "frame/common_function.h"

#include "data/rows/codes.h"
#include "frame/format.h"
#include "frame/ticks.h"
#include "platform/audio/audio_device.h"
#include "platform/base/parse.h"
#include "platform/engine.h"
#include "platform/storage/resources.h"
#include "platform/widgets/texture.h"
#include "platform/widgets/tween.h"

namespace zv::CommonFunction {

Node& CloneRow(const Node& row, Node& parent) {
  Node& copy = row.Clone(parent);
  // The reset keeps the copy from taking over the offset, turn or scale of the row it came from.
  copy.SetLocalPosition({});
  copy.SetRotation(0);
  copy.SetScale(1);
  return copy;
}

std::string GetCoinTypeSprite(int coin_type) {
  switch (coin_type) {
    case Coin::kPoo:
      return "i_035";
    case Coin::kMoney:
      return "i_036";
    case Coin::kCrystal:
      return "i_037";
    case Coin::kAdvert:
      return "video";
    default:
      return {};
  }
}

std::int64_t Format_UnixMsToTicks(std::int64_t ms) {
  return Ticks::FromUnixMs(ms);
}

std::int64_t Format_TicksToUnixMs(std::int64_t ticks) {
  // The epoch and the zone are in ticks, so they come off before the division, which drops any
  // part of a millisecond.
  return (ticks - Ticks::kUnixEpoch - Ticks::kServerZone) / Ticks::kPerMs;
}

// Takes milliseconds. Days are not wrapped, the smaller units are: 90061230 gives dd "1", hh, mm
// and ss "01" and ms "23". Zero or less gives "00" for the days, while a positive time under one
// day gives "0".
std::string FormatTimeFromSec(std::int64_t ms, std::string_view pattern) {
  const auto whole = [ms](std::int64_t unit) { return ms > 0 ? ms / (unit / Ticks::kPerMs) : 0; };
  const auto padded = [](std::int64_t number) { return fmt::format("{:02}", number); };
  return Fill(pattern, {{"dd", ms > 0 ? std::to_string(whole(Ticks::kPerDay)) : "00"},
                        {"hh", padded(whole(Ticks::kPerHour) % 24)},
                        {"mm", padded(whole(Ticks::kPerMinute) % 60)},
                        {"ss", padded(whole(Ticks::kPerSecond) % 60)},
                        {"ms", padded(whole(Ticks::kPerSecond / 100) % 100)}});
}

bool CheckStrValidate(std::string_view text) {
  // Empty text passes, so a caller that needs content must check for that itself.
  return text.find_first_of(R"(|#'\/;*,)") == text.npos;
}

bool IsNatural_Number(std::string_view text) {
  constexpr std::string_view kAllowed =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  return !text.empty() && text.find_first_not_of(kAllowed) == text.npos;
}

bool IsNumeric(std::string_view text) {
  return ParseNumber(text).has_value();
}

bool TryGetIDFromName(std::string_view name, int& id) {
  // Without a "_" rfind gives npos, and adding 1 wraps to 0, so the whole name is read: "row_12"
  // and "12" both give 12. On failure the id becomes 0.
  const std::optional<int> number = ParseNumber(name.substr(name.rfind('_') + 1));
  id = number.value_or(0);
  return number.has_value();
}

bool ValueEqual(float a, float b) {
  constexpr float kTolerance = 0.00001f;
  // The tolerance is absolute. Near 1000 neighbouring floats are already about 0.00006 apart, so
  // there only identical values pass.
  return std::abs(a - b) < kTolerance;
}

Color Color256Bit(float r, float g, float b, float a) {
  return {r / 255, g / 255, b / 255, a / 255};
}

std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& name) {
  const auto file = Engine::GetResources().Locate("Audio/" + name + ".wav");
  return file ? Engine::GetAudio().Load(*file) : nullptr;
}

void LoadTextureAsset(Texture& texture, const std::string& path) {
  texture.Load(path);
}

void CommonPlayTweener(Tween& tween) {
  tween.Restart();
}

}  // namespace zv::CommonFunction
