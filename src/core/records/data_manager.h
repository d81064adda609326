#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/clock.h"

namespace lanefall::inline core {

struct SongData;

// The daily free period, in which locked songs may be played, and a few small stored values.
class DataManager : public Singleton<DataManager> {
 public:
  // The free period is offered once a day, after enough visits to the round screen, and starts with the next
  // round that earns a star. It never starts in the ip region.
  static bool LimitTimeFreeSongSwitch();
  static bool CanShowDailyLimitTimeBanner();
  // A period runs its minutes to the end, also past midnight: until then it counts as started on the new day
  // too, and that day's own is offered only after it.
  static bool IsLimitTimeStart();
  // Starting it notes the date and time and uses up the day's period.
  static void SetIsLimitTimeStart(bool started);
  // It has started, and now lies within its minutes from the stored start, never before it.
  static bool IsLimitTimeDuring();
  // The minutes from the stored start are behind the clock. A period that a clock put back has not reached
  // yet is not over: it is the player's again once the clock has caught up.
  static bool IsLimitTimeOver();
  static bool TodayUsedLimitTimeFree();
  // When it last started; 1 January 2000 if it never has. An earlier version stored a time of day alone,
  // which reads as today's.
  static LocalTime DailyLimitTimeFreeSongTime();
  static int LimitTimeMinutes();
  // The visits needed before it is offered.
  static int LimitTimeFreeNewUserCount();
  static int LimitTimeFreeOldUserCount();

  // The daily free songs.
  static bool DailySongSwitch() { return true; }
  // 1 January 2000 when none is stored.
  static LocalTime DailyFreeSongTime();
  static bool isDailyFreeSong(int songId);
  static bool isLastDayDailyFreeSong(int songId);
  static bool IsDailyFreeSongPlayed(int songId);
  static void SetDailyFreeSongPlayed(int songId, bool played);
  // "diy", "daily" or "normal".
  static std::string GetSongType(int songId);

  static int EnterPrepareCount();
  static void SetEnterPrepareCount(int count);

  // The device. The locale's country is "Error" when it names none; the SIM's is empty without a card.
  static std::string GetCountryCode();
  static std::string GetISOCountry() { return GetCountryCode(); }
  static std::string GetSIMCountryCode();
  // The stored language, else the system's if the game speaks it, else English.
  static std::string Language();
  static bool GetIsPadByPlatform();

  // An int kept directly in the stored settings.
  struct StoredInt {
    const char* key;
    int fallback = 0;

    int Get() const;
    void Set(int value) const;
  };
  static const StoredInt EventFirstPlay, EventFirstShowAdiSuccess, EventFirstShowAdvSuccess,
      EnterSettlementCount;
  static const StoredInt DailyFreeSongID, DailyFreeSongID2, LastDayDailyFreeSongID, LastDayDailyFreeSongID2;

  // What this edition of the game has.
  static constexpr bool IsFirstStoreVersion = false;
  static constexpr bool IsHaveRemoveADVersion = false;
  static constexpr bool IsHaveDailyBlindBoxVersion = false;
  static constexpr bool IsHaveADVersion = true;

  // For the length of the run.
  SongData* PlaySong = nullptr;
  SongData* NextUnlockLevelSongData = nullptr;
  std::vector<int> dirtySongs;
  int mAuditionId = -1;
  int PopRateUsTimesDuringThisRunning = 0;
  bool IsEffect = true;
  bool IsTutorialGame = false;
  int AttackOffsetTime_15 = 20;
  int AttackOffsetTime_20 = 40;
  float musicTime = 0.04f;
};

}  // namespace lanefall::inline core
