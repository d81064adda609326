/*
 * Plays many rounds in one process and compares its memory after an early round with that after
 * the last. Songs kept in memory grow with the number of different songs played, so their size is
 * subtracted first; what still grows is reported as a percentage. PlayRound drives a single round
 * from leaving for the song to a little past its end.
 */
#include <set>

#include <fmt/ranges.h>

#include "bench/bench.h"
#include "bench/measure.h"
#include "core/const.h"
#include "core/records/record_keys.h"
#include "core/tables/song_data.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface.h"
#include "engine/storage/preferences.h"
#include "platform/folders.h"
#include "screens/round/result/result_wnd.h"
#include "screens/shop/gift/limit_time_free_wnd.h"

namespace lanefall::bench {
namespace {

constexpr int kFewRounds = 10, kManyRounds = 100;
// A frame is drawn this often, so that the textures count as they do in a window.
constexpr double kSecondsBetweenDraws = 10;
constexpr double kLongestRound = 600;
constexpr double kMegabyte = 1 << 20;

void PlayRound(drive::Driver& driver, const SongData& song) {
  ResultWnd::LeaveForSong(song.SongId);
  driver.UntilShown("PlayingWnd");
  for (double played = 0; !drive::RoundIsOver(); played += kSecondsBetweenDraws) {
    // Time passes in steps of 10 s, so a round that does not end throws once 610 s have been
    // played.
    if (played > kLongestRound) {
      throw std::runtime_error(
          fmt::format("the bot did not finish {}, in {}", song.Name, drive::ShownWindows()));
    }
    driver.Play(kSecondsBetweenDraws);
    driver.Screen().DrawHidden(Shared<DrawList>());
  }
  // A few more frames and one more drawing let what appears after the round count as well.
  driver.Step(3);
  driver.Screen().DrawHidden(Shared<DrawList>());
  WindowManager::Close<LimitTimeFreeWnd>();
}

// The songs that have been played stay in memory as the server has them.
double CachedMb(const std::set<std::string>& files) {
  double bytes = 0;
  for (const std::string& file : files) {
    bytes += std::filesystem::file_size(Shared<Folders>().serverTree / "android/resources" /
                                        Const::GetSongPath(file));
  }
  return bytes / kMegabyte;
}

}  // namespace

Report Memory(const Settings& given, const std::string&) {
  Settings settings = given;
  settings.ads = AdsSetting::Empty;
  drive::Driver driver(settings);
  Shared<Preferences>().SetInt(RecordKey::kIsGuideFinish, 1);
  Shared<Preferences>().SetInt(RecordKey::kGiveFreeSkin, 1);
  driver.UntilShown("MainWnd");

  Report report;
  const auto songs = SongDataManager::Instance().GetAllItem();
  std::set<std::string> played;
  std::vector<double> withoutSongs;
  for (int round = 1; round <= kManyRounds; ++round) {
    // Goes through the catalogue in turn and starts again: with 30 songs, round 1 plays index 1,
    // round 30 index 0 and round 31 index 1 again.
    const SongData& song = songs[round % songs.size()];
    PlayRound(driver, song);
    // A set, so a song played again is counted once.
    played.insert(song.File);
    // The early measurement comes after 10 rounds rather than at the start, so what the first
    // rounds load once does not pass for growth.
    if (round != kFewRounds && round != kManyRounds) continue;
    const double resident = RssMb(), cached = CachedMb(played);
    report.Add(fmt::format("rss_mb_{}", round), resident);
    report.Add(fmt::format("songs_mb_{}", round), cached);
    withoutSongs.push_back(resident - cached);
  }
  // With 200 MB after the early round and 210 MB after the last, both without songs, this gives 5.
  report.Add("growth_percent", 100 * (withoutSongs.back() / withoutSongs.front() - 1));
  return report;
}

}  // namespace lanefall::bench
