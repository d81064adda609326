#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace lanefall::inline core {

// The player's records by name (see record_keys.h), written through to the stored settings at every change.
// Reach it as `RecordDataMgr::Instance()`.
//
// A `targetId` other than 0 names an item record, one value for each song, skin or prop. A day record has one
// value for each calendar day: today's, unless `oneDay` gives another day as `EnUs::ShortDate` writes it.
// Reading a plain or item number allocates nothing after the first time.
class RecordStore {
 public:
  // "UnlockSongList_1201"
  static std::string GetKey(std::string_view key, int targetId);
  // "ADIDailyCount_12/5/2026"
  static std::string GetKeyForDay(std::string_view key, std::string_view oneDay = {});

  // Mind that a record that holds 0 answers the default, like one that is absent.
  int GetRecordDataInt(std::string_view key, int targetId = 0, int defaultValue = 0);
  void SetRecordDataInt(std::string_view key, int value, int targetId = 0);
  // Stores the sum, but not below 0, and answers it as it was before that floor.
  int SetRecordIntAddOne(std::string_view key, int targetId = 0, int addNum = 1);
  // Flips a switch and answers its new value.
  int SetRecordDataIntZeroOne(std::string_view key, int targetId = 0);

  float GetRecordDataFloat(std::string_view key, int targetId = 0, float defaultValue = 0);
  void SetRecordDataFloat(std::string_view key, float value, int targetId = 0);

  std::string GetRecordDataStr(std::string_view key, int targetId = 0, std::string_view defaultValue = {});
  void SetRecordDataStr(std::string_view key, std::string_view value, int targetId = 0);

  // Here a stored 0 is 0. Day records raise no events.
  int GetRecordDataForDayInt(std::string_view key, int defaultValue = 0, std::string_view oneDay = {});
  void SetRecordDataForDayInt(std::string_view key, int value, std::string_view oneDay = {});
  std::string GetRecordDataForDayStr(std::string_view key, std::string_view oneDay = {});
  void SetRecordDataForDayStr(std::string_view key, std::string_view value, std::string_view oneDay = {});

  // An amount of dollars, kept as a text; 0 when it is absent or unreadable.
  double GetRevenue(std::string_view key);
  void SetRevenue(std::string_view key, double value);

  // For whoever has changed the stored settings directly.
  void ForgetCached();
  // Deletes every stored setting and forgets what was read of them: the game goes on from an empty save, and
  // stores what follows. Those who show a record hear of its new value.
  void DeleteAll();

  // Each is raised when its record has been stored, with the value as stored.
  Event<int> OnCoinUpdate;
  Event<int> OnStarUpdate;
  Event<int> OnCrownUpdate;
  Event<int> OnSelectSkinUpdate;
  Event<int> OnVisualEffectUpdate;  // 1 is off
  Event<int> OnMoveLineUpdate;
  Event<int> OnDIYTexUpdate;
  // Some song's unlock, some song's stars, the list of imported songs.
  Event<> OnSongUnlock;
  Event<> OnStarChanged;
  Event<> OnDiyChanged;

  // Rounds since a skin was last unlocked in this run.
  int unlockPlayCount = 0;

 protected:
  // Takes ',' for the decimal point too.
  static double ParseRevenue(std::string text);

 private:
  template <class T>
  using Cache = std::map<std::string, T, std::less<>>;

  void Announce(std::string_view key, int targetId, int value);

  Cache<int> ints_;
  Cache<float> floats_;
  Cache<std::string> texts_;
};

}  // namespace lanefall::inline core
