/*
 * Turns a server object into a creature record and derives what screens show of it: name,
 * fullness, cleanliness, size, age and their texts. These values are computed from the stored
 * fields at each call, so they follow as soon as SetData replaces the record's contents. A move to
 * a sub-home is only requested here; the answer is handled by AutoPutNubiInSubHome, which finds
 * the creature again by id.
 */
#include "world/records/nubi_unit.h"

#include <algorithm>
#include <functional>

#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "net/requests.h"
#include "platform/wire/wire_object.h"
#include "world/records/auto_put_nubi_in_sub_home.h"

namespace zv {
namespace {

constexpr std::string_view kNoName = "0";
// Inclusive: a feed of 4 is hungry, 5 is not.
constexpr int kHungryUpTo = 4;
// Measured against kFullyClean, so flies come below a tenth of full cleanliness.
constexpr int kFliesBelow = 100;

constexpr std::int64_t kMsPerHour = 3'600'000;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;
constexpr float kHoursToGrowUp = 96;
constexpr float kSizeAtBirth = 0.6f;
constexpr float kSizeGained = 0.4f;

constexpr int kBirthText = 113;
constexpr int kDaysText = 114;
// The titles are consecutive strings, and each but the last is held up to one of these ages.
constexpr int kFirstAgeTitle = 185;
// Days 0 and 1 get the first title, 2 the second, 3 and 4 the third, 5 to 15 the fourth, and 16
// onwards the last. The values must stay in step with the consecutive title strings.
constexpr int kLastDayOfAgeTitle[] = {1, 2, 4, 15};

}  // namespace

NubiUnit::NubiUnit(const WireObject& data)
    : udid(data.GetInt("udid")),
      data_id(data.GetInt("data_id")),
      nick_name(data.GetText("nick_name")),
      sex(data.GetInt("sex")),
      lv(data.GetInt("lv")),
      exp(data.GetInt("exp")),
      iv(data.GetInt("iv")),
      feed(data.GetInt("feed")),
      poo(data.GetInt("poo")),
      poo_gold(data.GetInt("poo_gold")),
      poo_rainbow(data.GetInt("poo_rainbow")),
      birth_tick(data.GetLong("birth_tick")),
      age_tick(data.GetLong("age_tick")),
      feed_max(data.GetInt("feed_max")),
      love(data.GetInt("love")),
      uid(data.GetInt("uid")),
      dps(data.GetInt("dps")),
      cur_clean(data.GetInt("cur_clean")),
      pocket_index(data.GetInt("pocket_index")),
      x(data.GetInt("x")),
      y(data.GetInt("y")) {
  GameMain::Inst().AddLocalNubiRecord(data_id);
}

void NubiUnit::SetData(const WireObject& data) {
  // The new record starts with default local fields, so they are copied over before it replaces
  // this one. A further client-only field needs a line here too, or each update would reset it.
  NubiUnit fresh(data);
  fresh.point_id = point_id;
  fresh.box_id = box_id;
  *this = std::move(fresh);
}

const NpcData& NubiUnit::GetNpcData() const {
  return DataTableManager::GetNpcData(data_id);
}

std::string NubiUnit::GetName() const {
  return nick_name == kNoName ? GetNpcData().GetName() : nick_name;
}

bool NubiUnit::IsHungry() const {
  return feed <= kHungryUpTo;
}

int NubiUnit::GetHungry() const {
  // The cast drops the fraction: 2 of 3 gives 66.
  return static_cast<int>(Ratio(static_cast<float>(feed) * 100, static_cast<float>(feed_max)));
}

float NubiUnit::FeedRatio() const {
  return Ratio(static_cast<float>(feed), static_cast<float>(feed_max));
}

std::string NubiUnit::FeedText() const {
  return std::to_string(feed) + "/" + std::to_string(feed_max);
}

bool NubiUnit::HasFlies() const {
  return cur_clean < kFliesBelow;
}

float NubiUnit::CleanRatio() const {
  return static_cast<float>(cur_clean) / kFullyClean;
}

std::string NubiUnit::CleanText() const {
  return FormatPercent(CleanRatio());
}

float NubiUnit::SizeByAge() const {
  const int percent = GetNpcData().Scale;
  // A Scale of 0 means full size 1, not a creature of no size.
  const float full_size = percent == 0 ? 1 : static_cast<float>(percent) / 100;
  // Integer division drops the started hour, so the size changes in hourly steps.
  const std::int64_t whole_hours = age_tick / kMsPerHour;
  const float growth = std::min(static_cast<float>(whole_hours) / kHoursToGrowUp, 1.f);
  // With a Scale of 150 and an age of 48 hours, growth is 0.5 and the result 1.5 * (0.6 + 0.4 *
  // 0.5) = 1.2. From 96 hours on it stays at full size.
  return full_size * (kSizeAtBirth + kSizeGained * growth);
}

int NubiUnit::AgeInDays() const {
  // Only full days count: 47 hours make 1 day.
  return static_cast<int>(age_tick / kMsPerDay);
}

std::string NubiUnit::ParseAgeTitle(int days) {
  // Counts the limits already passed and uses that as the offset: day 3 is past 1 and 2, so the
  // text is 185 + 2 = 187.
  const auto outgrown =
      std::ranges::count_if(kLastDayOfAgeTitle, [days](int last_day) { return days > last_day; });
  return Text(kFirstAgeTitle + static_cast<int>(outgrown));
}

std::string NubiUnit::DaysText() const {
  return Text(kDaysText, {{"%a", AgeInDays()}});
}

std::string NubiUnit::AgeText() const {
  return DaysText() + "(" + ParseAgeTitle(AgeInDays()) + ")";
}

std::string NubiUnit::BirthText() const {
  return Text(kBirthText) + FormatDate(birth_tick);
}

void NubiUnit::AutoAddToSubHome(int subhome_id) const {
  if (subhome_id == 0 || subhome_id == pocket_index) return;
  // The callback holds its own copy of the two ids and no pointer to this creature, so the record
  // may go away before the answer comes. pocket_index stays unchanged until then.
  NetworkManager::gachaRequest().PutNubiInSubHome(
      udid, subhome_id,
      std::bind_front(&AutoPutNubiInSubHome::OnPutNubiInSubHomeBack,
                      AutoPutNubiInSubHome{udid, subhome_id}));
}

}  // namespace zv
