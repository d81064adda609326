#include <set>

#include "bench/bench.h"
#include "bench/listener.h"
#include "bench/measure.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "drive/driver.h"
#include "engine/storage/preferences.h"
#include "play/field/playing_com.h"
#include "play/round/game_logic.h"
#include "play/tile/path_item.h"
#include "resources/audio_mgr.h"
#include "screens/shop/gift/limit_time_free_wnd.h"

namespace lanefall::bench {
namespace {

constexpr double kPlaySeconds = 600;
constexpr int kBufferSamples = 512;
constexpr double kDeviceSpeed = 1.001;
constexpr double kStallSeconds = 0.1, kPauseSeconds = 0.7;
// Primes, so that the troubles meet the beat, and each other, in every way.
constexpr int kFramesBetweenStalls = 173, kFramesBetweenPauses = 1259;

GameStage Stage() { return GameLogic::Instance().Stage(); }

// The song time at which the tile's bottom edge should reach the line.
double DueTime(const PathItem& tile) {
  RecordDataMgr& records = RecordDataMgr::Instance();
  const float calibration =
      records.GetRecordDataFloat(RecordKey::kMusicAdjustOffset) * PlayingCom::TapLength();
  return tile.noteData.StartTime * 0.001 - calibration / GameLogic::Instance().MoveSpeed() -
         records.musicOffset;
}

// Plays songs on a troubled device, and compares each tile's arrival with what is really heard.
class SyncRun {
 public:
  explicit SyncRun(const Settings& settings) : driver_(settings), listener_(kBufferSamples, kDeviceSpeed) {
    // The gift of a skin would cover the start block.
    for (const char* seen : {RecordKey::kIsGuideFinish, RecordKey::kGiveFreeSkin})
      Shared<Preferences>().SetInt(seen, 1);
    driver_.UntilShown("MainWnd");
  }

  Report Run() {
    for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
      if (played_ < kPlaySeconds) PlaySong(song.SongId);
    }
    Report report;
    report.Add("max_error_ms", Percentile(errorsMs_, 1));
    report.Add("error_ms_p50", Percentile(errorsMs_, 0.5));
    report.Add("seconds", played_);
    report.Add("tiles", errorsMs_.size());
    report.Add("tiles_unheard", unheard_);
    report.Add("stalls", frames_ / kFramesBetweenStalls);
    report.Add("pauses", frames_ / kFramesBetweenPauses);
    return report;
  }

 private:
  void PlaySong(int songId) {
    WindowManager::Close<LimitTimeFreeWnd>();
    drive::LoadSong(driver_, songId);
    listener_.Learn(*AudioMgr::Instance().mainAudioPlayer.Clip());
    measured_.clear();
    drive::StartRound(driver_, bot_);
    while (Stage() == GameStage::GamePlaying) PlayFrame();
    if (Stage() != GameStage::GameEnding) throw std::runtime_error("the bot missed a tile");
    unheard_ += GameDataMgr::Instance().songNoteData.size() - measured_.size();
    driver_.Play(drive::Driver::kPatience);
  }

  void PlayFrame() {
    if (++frames_ % kFramesBetweenPauses == 0) Pause();
    const double seconds = frames_ % kFramesBetweenStalls == 0 ? kStallSeconds : drive::Driver::kFrame;
    bot_.Act();
    driver_.Frame(seconds);
    played_ += seconds;
    for (const Ref<PathItem>& tile : PathItem::OnField()) Measure(*tile);
  }

  void Pause() {
    Engine::Current().SetFocused(false);
    driver_.Step(kPauseSeconds);
    Engine::Current().SetFocused(true);
    driver_.Tap("PauseRoot/Menu/PlayBtn");
    if (!driver_.StepUntil([] { return Stage() == GameStage::GamePlaying; }))
      throw std::runtime_error("the pause did not end");
  }

  // In the first frame after its arrival in which the song can be made out.
  void Measure(const PathItem& tile) {
    const float past = GameLogic::Instance().lineBasePos - tile.Y();
    const std::pair note(tile.noteData.StartTime, tile.noteData.Line);
    if (past < 0 || measured_.contains(note)) return;
    const double shown = DueTime(tile) + past / GameLogic::Instance().MoveSpeed();
    if (const auto heard = listener_.Heard(shown)) {
      errorsMs_.push_back(std::abs(*heard - shown) * 1000);
      measured_.insert(note);
    }
  }

  drive::Driver driver_;
  Listener listener_;
  drive::Bot bot_;
  double played_ = 0;
  int frames_ = 0;
  std::set<std::pair<int, int>> measured_;
  std::size_t unheard_ = 0;
  std::vector<double> errorsMs_;
};

}  // namespace

Report Sync(const Settings& settings, const std::string&) {
  // The bot cannot close an ad that comes between two songs.
  Settings withoutAds = settings;
  withoutAds.ads = AdsSetting::Empty;
  return SyncRun(withoutAds).Run();
}

}  // namespace lanefall::bench
