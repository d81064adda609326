/*
 * Notes facts about the device and the day at the start, and puts them where other code looks: the
 * stored records, `Launch`, `GameDataMgr` and the engine. The functions do not call each other,
 * except that `CalcMemorySize` asks `GetMaxCpuFreq` for the processor's speed.
 */
#include "app/device_survey.h"

#include "core/launch.h"
#include "core/records/data_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "platform/device.h"

namespace lanefall::inline app {
namespace {

struct MemoryTier {
  int upToMB;
  int gigabytes;
  int reported;
};

// Must stay sorted by `upToMB`, as it is searched by halving. The last row takes every size above
// the others, so the search always finds a row.
constexpr MemoryTier kMemoryTiers[] = {
    {0, 3, 6},  // The size is not known.
    {2099, 2, 2}, {3100, 3, 6}, {4100, 4, 6},
    {5200, 5, 6}, {7168, 6, 6}, {std::numeric_limits<int>::max(), 8, 8},
};

constexpr int kWeakGigabytes = 2;
constexpr int kWeakProcessorKhz = 1599999;
constexpr int kWeakFrameRate = 30;

}  // namespace

void SetPlayCountry() {
  const std::string country = DataManager::GetCountryCode().substr(0, 2);
  LogInfo("GetCountryCode：{}", country);
  RecordDataMgr::Instance().SetRecordDataStr(RecordKey::kGamePlayCountry, country);
  const std::string simCountry = DataManager::GetSIMCountryCode();
  LogInfo("sim卡：{}", simCountry);
  RecordDataMgr::Instance().SetRecordDataStr(RecordKey::kGameSIMCountry, simCountry);
}

void SetFestival() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  FestivalsType& festival = Launch::Instance().festivalsType;
  if (const int chosen = records.GetRecordDataInt(RecordKey::kChooseFestival); chosen > 0) {
    // The record holds the festival's value plus one, which leaves 0 for no choice.
    festival = static_cast<FestivalsType>(chosen - 1);
  }
  if (IsChristmasTime(Shared<Clock>().Now())) festival = FestivalsType::Christmas;
  // Comes last so that it also takes back a Christmas that was chosen by hand, not just the one
  // set by the date.
  if (festival == FestivalsType::Christmas && records.IsInArabicRegion()) festival = FestivalsType::None;
}

int GetMaxCpuFreq() { return Shared<Device>().Facts().processorKhz; }

void CalcMemorySize(int sizeMB) {
  // The first row whose limit is not below the size: 2099 MB gives 2 gigabytes, 2100 gives 3, and
  // 0 the row for an unknown size.
  const MemoryTier& tier = *std::ranges::lower_bound(kMemoryTiers, sizeMB, {}, &MemoryTier::upToMB);
  RecordDataMgr::Instance().Ram = tier.gigabytes;
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kAfRamReport, tier.reported);

  // Both must hold, so a 2 GB device with a faster processor keeps the high level. An unknown
  // speed reads as 0 and counts as slow.
  const bool weak = tier.gigabytes == kWeakGigabytes && GetMaxCpuFreq() <= kWeakProcessorKhz;
  GameDataMgr::Instance().pLevel = weak ? PerformanceLevel::Low : PerformanceLevel::High;
  if (weak) Engine::Current().targetFrameRate = kWeakFrameRate;
}

}  // namespace lanefall::inline app
