#include "core/records/record_store.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/en_us.h"
#include "core/records/record_keys.h"
#include "core/time/calendar.h"
#include "engine/base/registry.h"
#include "engine/storage/preferences.h"

namespace lanefall::inline core {
namespace {

// The key under which a plain or item record is stored, built on the stack: the play field reads records in
// every frame.
class FullKey {
 public:
  FullKey(std::string_view key, int targetId) {
    text_.append(key);
    // Imported songs have ids of either sign.
    if (targetId != 0) fmt::format_to(fmt::appender(text_), "_{}", targetId);
  }
  operator std::string_view() const { return {text_.data(), text_.size()}; }

 private:
  fmt::basic_memory_buffer<char, 96> text_;
};

// Null when nothing of this type is stored. An absence is never cached, so each reader gets its own default.
template <class T>
const T* Read(std::map<std::string, T, std::less<>>& cache, std::string_view key) {
  if (const auto cached = cache.find(key); cached != cache.end()) return &cached->second;
  const T* stored = Shared<Preferences>().FindAs<T>(key);
  return stored ? &cache.emplace(key, *stored).first->second : nullptr;
}

template <class T>
void Write(std::map<std::string, T, std::less<>>& cache, std::string_view key, T value) {
  cache.insert_or_assign(std::string(key), value);
  Shared<Preferences>().Set(key, std::move(value));
}

}  // namespace

std::string RecordStore::GetKey(std::string_view key, int targetId) {
  return std::string(FullKey(key, targetId));
}

std::string RecordStore::GetKeyForDay(std::string_view key, std::string_view oneDay) {
  return fmt::format("{}_{}", key, oneDay.empty() ? EnUs::ShortDate(LocalNow()) : oneDay);
}

int RecordStore::GetRecordDataInt(std::string_view key, int targetId, int defaultValue) {
  const int* value = Read(ints_, FullKey(key, targetId));
  return value && *value != 0 ? *value : defaultValue;
}

void RecordStore::SetRecordDataInt(std::string_view key, int value, int targetId) {
  Write(ints_, FullKey(key, targetId), value);
  Announce(key, targetId, value);
}

void RecordStore::Announce(std::string_view key, int targetId, int value) {
  using namespace RecordKey;
  if (key == kUnlockRoleSkinList && value == 1) unlockPlayCount = 0;
  if (key == kUnlockSongList) OnSongUnlock();
  if (key == kSongStarList) OnStarChanged();
  if (targetId != 0) return;

  if (key == kCoin) OnCoinUpdate(value);
  if (key == kStar) OnStarUpdate(value);
  if (key == kCrown) OnCrownUpdate(value);
  if (key == kSelectedRoleSkin) OnSelectSkinUpdate(value);
  if (key == kSettingVisualEffect) OnVisualEffectUpdate(value);
  if (key == kLineMoveSwitch) OnMoveLineUpdate(value);
  if (key == kUseDiyTex) OnDIYTexUpdate(value);
}

int RecordStore::SetRecordIntAddOne(std::string_view key, int targetId, int addNum) {
  using Limits = std::numeric_limits<int>;
  const auto sum = static_cast<int>(std::clamp<long long>(
      GetRecordDataInt(key, targetId) + static_cast<long long>(addNum), Limits::min(), Limits::max()));
  SetRecordDataInt(key, std::max(sum, 0), targetId);
  return sum;
}

int RecordStore::SetRecordDataIntZeroOne(std::string_view key, int targetId) {
  const int flipped = GetRecordDataInt(key, targetId) == 0 ? 1 : 0;
  SetRecordDataInt(key, flipped, targetId);
  return flipped;
}

float RecordStore::GetRecordDataFloat(std::string_view key, int targetId, float defaultValue) {
  const float* value = Read(floats_, FullKey(key, targetId));
  return value ? *value : defaultValue;
}

void RecordStore::SetRecordDataFloat(std::string_view key, float value, int targetId) {
  Write(floats_, FullKey(key, targetId), value);
}

std::string RecordStore::GetRecordDataStr(std::string_view key, int targetId, std::string_view defaultValue) {
  const std::string* value = Read(texts_, FullKey(key, targetId));
  return value ? *value : std::string(defaultValue);
}

void RecordStore::SetRecordDataStr(std::string_view key, std::string_view value, int targetId) {
  Write(texts_, FullKey(key, targetId), std::string(value));
  if (targetId != 0) return;
  if (key == RecordKey::kDIYIdList) OnDiyChanged();
  if (key == RecordKey::kUnlockSongList) OnSongUnlock();
  if (key == RecordKey::kSongStarList) OnStarChanged();
}

int RecordStore::GetRecordDataForDayInt(std::string_view key, int defaultValue, std::string_view oneDay) {
  const int* value = Read(ints_, GetKeyForDay(key, oneDay));
  return value ? *value : defaultValue;
}

void RecordStore::SetRecordDataForDayInt(std::string_view key, int value, std::string_view oneDay) {
  Write(ints_, GetKeyForDay(key, oneDay), value);
}

std::string RecordStore::GetRecordDataForDayStr(std::string_view key, std::string_view oneDay) {
  return GetRecordDataStr(GetKeyForDay(key, oneDay));
}

void RecordStore::SetRecordDataForDayStr(std::string_view key, std::string_view value,
                                         std::string_view oneDay) {
  Write(texts_, GetKeyForDay(key, oneDay), std::string(value));
}

double RecordStore::GetRevenue(std::string_view key) { return ParseRevenue(GetRecordDataStr(key)); }

void RecordStore::SetRevenue(std::string_view key, double value) {
  SetRecordDataStr(key, EnUs::Number(value));
}

double RecordStore::ParseRevenue(std::string text) {
  std::ranges::replace(text, ',', '.');
  return EnUs::ParseDouble(text).value_or(0);
}

void RecordStore::ForgetCached() {
  ints_.clear();
  floats_.clear();
  texts_.clear();
}

void RecordStore::DeleteAll() {
  using namespace RecordKey;
  Shared<Preferences>().DeleteAll();
  ForgetCached();
  for (const char* key :
       {kCoin, kStar, kCrown, kSelectedRoleSkin, kSettingVisualEffect, kLineMoveSwitch, kUseDiyTex}) {
    Announce(key, 0, GetRecordDataInt(key));
  }
  OnSongUnlock();
  OnStarChanged();
  OnDiyChanged();
}

}  // namespace lanefall::inline core
