/*
 * Draws the day's songs, records the results of box rounds and pays for a complete box with a
 * double-coin period. The draw is stored per day as ids joined by '/', and a copy is held in
 * memory with its date; RefreshDailyBox compares both with the clock and announces a change.
 * StampBoxDay fixes the day under which StoreRound writes scores and stars, and GrantDoubleTime
 * reads the same day to decide whether to pay. The period itself is only a stored start time, from
 * which its state and count-down are worked out at each call.
 */
#include "economy/blind_box/daily_blind_box_mgr.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/en_us.h"
#include "core/global_func.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "core/time/calendar.h"
#include "core/util/strings.h"
#include "engine/base/random.h"
#include "engine/storage/preferences.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline economy {
namespace {

using namespace std::chrono_literals;
using namespace RecordKey;

// What the count-down shows, and what a second box adds to a running period.
constexpr auto kPeriod = 30min;
// The period as a plain number, to be compared with fractional minutes.
constexpr double kPeriodMinutes =
    std::chrono::duration<double, std::chrono::minutes::period>(kPeriod).count();
constexpr auto kClosedBeforeMidnight = 5s;
// With fewer locked songs than this on the configured list, every day would bring the same pair.
constexpr std::size_t kEnoughForVariety = 3;

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }
std::string SongKey(std::string_view name, int songId) { return fmt::format("{}{}", name, songId); }
std::optional<LocalTime> PeriodStart() {
  return EnUs::ParseDateTime(Records().GetRecordDataStr(kDailyFinalTime));
}

std::chrono::milliseconds UntilMidnight() {
  const LocalTime now = LocalNow();
  // The result is above zero within a day: 23:59:57 leaves 3 seconds, and midnight itself leaves a
  // full 24 hours.
  return MidnightOf(now) + 24h - now;
}

// The songs that a draw chooses from, each once.
struct Candidates {
  std::vector<int> locked, open;

  void Add(const SongData& song) {
    // The lock state picks one pool, so a song that is both configured and in the table is still
    // offered once.
    std::vector<int>& pool = GlobalFunc::IsSongLocked(song) ? locked : open;
    if (std::ranges::find(pool, song.SongId) == pool.end()) pool.push_back(song.SongId);
  }
};

Candidates GatherCandidates() {
  const SongDataManager& songs = SongDataManager::Instance();
  Candidates candidates;
  for (const int id : ConfigIntList(ConfigEntry::kBlindBoxSongs)) {
    if (const SongData* song = songs.GetItem(id)) candidates.Add(*song);
  }
  // With two locked songs configured, the table's songs of Hard 2 and 3 are added to those already
  // gathered; with three locked ones the configured list stands alone.
  if (candidates.locked.size() >= kEnoughForVariety) return candidates;

  for (const SongData& song : songs.GetAllItem()) {
    if (song.Hard == 2 || song.Hard == 3) candidates.Add(song);
  }
  return candidates;
}

// Nothing unless the text names a different song of the table for each slot.
std::optional<std::vector<int>> ParseDraw(std::string_view text) {
  std::vector<int> ids;
  for (const std::string& piece : Strings::Split(text, '/')) {
    const std::optional<int> id = EnUs::ParseInt(piece);
    // One bad piece rejects the whole text: "12/12" fails for the repeat, and "12/x" for the piece
    // that is no number.
    if (!id || !SongDataManager::Instance().ContainsItem(*id) || std::ranges::count(ids, *id)) return {};
    ids.push_back(*id);
  }
  if (ids.size() != DailyBlindBoxMgr::kSongs) return {};
  return ids;
}

}  // namespace

void DailyBlindBoxMgr::Init() {
  songsDay_ = EnUs::ShortDate(LocalNow());
  if (auto stored = ParseDraw(Records().GetRecordDataForDayStr(kHasSongRandom))) {
    songs_ = std::move(*stored);
    return;
  }
  GetSongTodaySongList();
  SaveDailyBox();
}

void DailyBlindBoxMgr::RefreshDailyBox() {
  const std::string today = EnUs::ShortDate(LocalNow());
  const std::string stored = Records().GetRecordDataForDayStr(kHasSongRandom);
  // Both tests are needed: the record must exist for today's date, and the songs in memory must
  // belong to that date too. On an ordinary call this is where the work ends.
  if (!stored.empty() && songsDay_ == today) return;
  if (auto seen = ParseDraw(stored)) {
    songs_ = std::move(*seen);
  } else {
    // Noted before the draw clears the list. If songs were there and none can be drawn now, the
    // change is announced once; the next call finds none before and none after, and returns early.
    const bool hadSongs = !songs_.empty();
    GetSongTodaySongList();
    // A catalogue with nothing to offer would otherwise announce a new day every frame.
    if (songs_.empty() && !hadSongs) return;
    SaveDailyBox();
  }
  // The date is set before the event, so a listener that calls back in finds the new day already
  // settled.
  songsDay_ = today;
  OnSongRefresh();
}

void DailyBlindBoxMgr::GetSongTodaySongList() {
  Candidates candidates = GatherCandidates();
  songs_.clear();
  // Locked songs go first and open ones fill what is left: with 7 locked and 3 and 9 open, the
  // draw is 7 and then 3 or 9. Each pick leaves its pool, so no song comes twice, and empty pools
  // can leave the list short.
  for (std::vector<int>* pool : {&candidates.locked, &candidates.open}) {
    while (songs_.size() < kSongs && !pool->empty()) {
      songs_.push_back(Shared<Random>().Pick(*pool));
      std::erase(*pool, songs_.back());
    }
  }
}

void DailyBlindBoxMgr::SaveDailyBox() const {
  Records().SetRecordDataForDayStr(kHasSongRandom, fmt::to_string(fmt::join(songs_, "/")));
}

void DailyBlindBoxMgr::SetIsPlayDailyBox(bool playing) {
  // Only starting a box round clears the count; ending one leaves the value that StoreRound noted.
  if (playing) nowStarCount = 0;
  isPlayDailyBox_ = playing;
}

std::string DailyBlindBoxMgr::BoxDay() const { return Records().GetRecordDataStr(kDailyBlindBoxStartTime); }

void DailyBlindBoxMgr::StampBoxDay() {
  Records().SetRecordDataStr(kDailyBlindBoxStartTime, EnUs::ShortDate(LocalNow()));
}

bool DailyBlindBoxMgr::DrawHolds(std::string_view day, int songId) const {
  const std::optional<std::vector<int>> draw =
      ParseDraw(Records().GetRecordDataForDayStr(kHasSongRandom, day));
  return draw && std::ranges::count(*draw, songId) > 0;
}

bool DailyBlindBoxMgr::RoundCountsForBox(int songId) const {
  const std::string day = BoxDay();
  return isPlayDailyBox_ && DrawHolds(day, songId) && !IsComplete(day);
}

int DailyBlindBoxMgr::SongStars(int songId, std::string_view day) const {
  return Records().GetRecordDataForDayInt(SongKey(kDailySongStar, songId), 0, day);
}

int DailyBlindBoxMgr::SongBestScore(int songId, std::string_view day) const {
  return Records().GetRecordDataForDayInt(SongKey(kDailyHighScore, songId), 0, day);
}

int DailyBlindBoxMgr::GetStarCount(std::string_view checkDay) const {
  int stars = 0;
  for (const int id : songs_) stars += SongStars(id, checkDay);
  return stars;
}

bool DailyBlindBoxMgr::StoreRound(int songId, int score, int stars) {
  const std::string day = BoxDay();
  // Score and stars are judged separately, so a round can improve one without the other. An equal
  // score is not a new best.
  const bool isBest = score > SongBestScore(songId, day);
  if (isBest) Records().SetRecordDataForDayInt(SongKey(kDailyHighScore, songId), score, day);

  // Read before the new stars are written, so that it keeps the count from before this round.
  nowStarCount = SongStars(songId, day);
  if (stars > nowStarCount) {
    Records().SetRecordDataForDayInt(SongKey(kDailySongStar, songId), stars, day);
    if (IsComplete(day)) SdkMgr::SendShuShuEvent(Event_DataType::blindbox_complete);
  }
  return isBest;
}

bool DailyBlindBoxMgr::GrantDoubleTime() {
  const std::string day = BoxDay();
  // An empty day has to be refused here, since the record functions would take it for today.
  if (day.empty() || !IsComplete(day) || IsRewardGiven(day)) return false;

  // If a period began at 12:00 and the reward comes at 12:20, the stored start is 12:30, so the
  // count-down then shows 40:00. IsDoubleTime is true only when the stored start could be parsed,
  // so the optional holds a value.
  const LocalTime start = IsDoubleTime() ? *PeriodStart() + kPeriod : LocalNow();
  // Spans both writes, because the period and the mark that the box has paid belong together:
  // without the mark, the same box would pay again.
  const Preferences::Transaction together(Shared<Preferences>());
  Records().SetRecordDataStr(kDailyFinalTime, EnUs::DateTime(start));
  Records().SetRecordDataForDayInt(kIsGiveDailyBoxReward, 1, day);
  SdkMgr::SendShuShuEvent(Event_DataType::get_blindboxreward);
  return true;
}

bool DailyBlindBoxMgr::IsRewardGiven(std::string_view day) const {
  return Records().GetRecordDataForDayInt(kIsGiveDailyBoxReward, 0, day) != 0;
}

// A start ahead of now follows a period that is still running, and is never more than one period ahead: one
// further ahead was stored before the clock was put back, and has not begun.
bool DailyBlindBoxMgr::IsDoubleTime() const {
  const std::optional<LocalTime> start = PeriodStart();
  if (!start) return false;
  const double minutes = SecondsBetween(*start, LocalNow()) / 60;
  // The minutes are negative while the start lies ahead: a start of 12:30 seen at 12:20 gives -10,
  // which still counts as running.
  return minutes >= -kPeriodMinutes && minutes <= ConfigValue(ConfigEntry::kDoubleCoinMinutes);
}

std::string DailyBlindBoxMgr::GetDailyBoxCountDown() const {
  const std::optional<LocalTime> start = PeriodStart();
  if (!start) return {};
  const auto left = *start + kPeriod - LocalNow();
  if (left < 0s) return {};
  // Dividing by a unit gives whole units and drops the rest, so 125 seconds show as "02:05" and
  // the last fraction of a second as "00:00".
  return fmt::format("{:02}:{:02}", left / 1min % 60, left / 1s % 60);
}

std::string DailyBlindBoxMgr::GetDailyBoxEndTime() const {
  const auto left = UntilMidnight();
  return fmt::format("{:02}:{:02}:{:02}", left / 1h, left / 1min % 60, left / 1s % 60);
}

bool DailyBlindBoxMgr::IsOverRefresh() const { return UntilMidnight() <= kClosedBeforeMidnight; }

}  // namespace lanefall::inline economy
