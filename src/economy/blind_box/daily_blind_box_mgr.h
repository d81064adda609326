#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/base/event.h"

namespace lanefall::inline economy {

// The daily blind box: two songs a day that may be played without unlocking them. Four stars between them
// complete the box, which starts a period of double coins.
//
// A `day` is a date as `EnUs::ShortDate` writes it; an empty one is today. A round counts for the day on
// which it started, its box day, even when it ends after midnight.
class DailyBlindBoxMgr : public Singleton<DailyBlindBoxMgr> {
 public:
  static constexpr int kSongs = 2;
  static constexpr int kStarsToComplete = 4;

  // Takes up today's stored songs, or draws them. The start sequence calls it once.
  void Init() override;
  // Today's song ids in slot order: two, unless the catalogue has too few to offer.
  const std::vector<int>& SongDataList() const { return songs_; }
  // Takes up the songs of a new day, and announces them: those already drawn for it when the clock has gone
  // back to a day the box has seen, else a new draw.
  void RefreshDailyBox();
  // The two halves of that. The draw prefers songs that are still locked.
  void GetSongTodaySongList();
  void SaveDailyBox() const;

  // The round being started or played comes from the box.
  bool IsPlayDailyBox() const { return isPlayDailyBox_; }
  void SetIsPlayDailyBox(bool playing);
  // The box day of the latest box round; empty before the first. The level loader stamps it.
  std::string BoxDay() const;
  void StampBoxDay();

  // The day's stored draw names the song.
  bool DrawHolds(std::string_view day, int songId) const;
  // A song's best in the box rounds of a day.
  int SongStars(int songId, std::string_view day = {}) const;
  int SongBestScore(int songId, std::string_view day = {}) const;
  // The stars of the current songs on that day.
  int GetStarCount(std::string_view checkDay = {}) const;
  bool IsComplete(std::string_view day = {}) const { return GetStarCount(day) >= kStarsToComplete; }
  // The round of this song is a box round, its box day's draw holds the song and that box still lacks stars,
  // so its result goes to the box and not to the song's own records. A round that began before midnight is
  // judged by the box it began in; one begun after it, from a result or an ad of the day before, by the new
  // day's box, which seldom holds the song.
  bool RoundCountsForBox(int songId) const;
  // Keeps the better score and stars under the box day. True when the score is a new best.
  bool StoreRound(int songId, int score, int stars);

  // Starts the double-coin period if the box day's box is complete and has not paid yet; true if it did. A
  // period that is still running is followed by the new one.
  bool GrantDoubleTime();
  bool IsRewardGiven(std::string_view day = {}) const;
  bool IsDoubleTime() const;
  // "mm:ss" left of the period; empty when it is over.
  std::string GetDailyBoxCountDown() const;

  // "hh:mm:ss" until midnight.
  std::string GetDailyBoxEndTime() const;
  // The last seconds of the day, in which the box takes no taps.
  bool IsOverRefresh() const;

  // The stars that the song of a box round had before the round.
  int nowStarCount = 0;
  // `RefreshDailyBox` has drawn a new day's songs.
  Event<> OnSongRefresh;

 private:
  std::vector<int> songs_;
  // The day that `songs_` were drawn for.
  std::string songsDay_;
  bool isPlayDailyBox_ = false;
};

}  // namespace lanefall::inline economy
