#include <tuple>

#include "bench/bench.h"
#include "bench/measure.h"
#include "core/const.h"
#include "core/records/record_keys.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "drive/driver.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface.h"
#include "engine/storage/preferences.h"
#include "play/round/game_logic.h"
#include "resources/resource_manager.h"

namespace lanefall::bench {
namespace {

double TilesASecond(drive::Driver& driver, const SongData& song) {
  const std::string path = Const::GetNotePath(song.Note);
  const auto arrived = std::make_shared<bool>(false);
  ResourceManager::Instance().LoadText(path, [arrived](const std::string*) { *arrived = true; });
  const auto* chart =
      driver.StepUntil([&] { return *arrived; }) ? NoteDataManager::Instance().Load(path) : nullptr;
  if (!chart || chart->empty()) throw std::runtime_error("cannot read " + path);
  return chart->size() * 1000.0 / std::max(1, chart->back().StartTime - chart->front().StartTime);
}

int DensestSong(drive::Driver& driver) {
  std::pair<double, int> densest;
  for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
    densest = std::max(densest, {TilesASecond(driver, song), song.SongId});
  }
  return densest.second;
}

const SkinData& RichestSkin() {
  return *std::ranges::max_element(SkinDataManager::Instance().GetAllItem(), {},
                                   &SkinData::ConsumptionNumber);
}

// Changes with every spawn, hit and miss. A great press on a hold changes neither the score, which it pays
// at its end, nor a combo that is already broken, so the judgements are counted too.
auto RoundProgress() {
  const GameDataMgr& round = GameDataMgr::Instance();
  return std::tuple(GameLogic::Instance().createNoteIndex, round.Score(), round.Combo(), round.Hp(),
                    round.perfectCount + round.greatCount);
}

bool IsPlaying() { return GameLogic::Instance().Stage() == GameStage::GamePlaying; }

// Has the bot play a song, and leaves each frame of play to `runFrame`.
void PlayThrough(drive::Driver& driver, int song, const std::function<void()>& runFrame) {
  drive::LoadSong(driver, song);
  drive::Bot bot;
  drive::StartRound(driver, bot);
  while (IsPlaying()) {
    bot.Act();
    runFrame();
  }
  if (GameLogic::Instance().Stage() != GameStage::GameEnding)
    throw std::runtime_error("the bot missed a tile");
  driver.Play(drive::Driver::kPatience);
}

}  // namespace

Report Play(const Settings& settings, const std::string&) {
  drive::Driver driver(settings);
  Shared<Preferences>().SetInt(RecordKey::kIsGuideFinish, 1);
  driver.UntilShown("MainWnd");
  const int song = DensestSong(driver);
  RoleSkinMgr::Instance().UnlockAndSelect(RichestSkin());
  const DrawList& list = Shared<DrawList>();

  // The game's own work is measured on a first, cold run without the software renderer, which would flush the
  // processor's caches as no graphics chip does.
  std::vector<double> cpuMs;
  std::size_t drawCalls = 0;
  std::int64_t quietAllocations = 0, leadInAllocations = 0;
  PlayThrough(driver, song, [&] {
    // The lead-in brings up the round screen and ends by opening the song's decoder, so it is counted apart.
    std::int64_t& most = GameLogic::Instance().IsLeadInOver() ? quietAllocations : leadInAllocations;
    const auto progress = RoundProgress();
    const double start = CpuMs();
    const std::int64_t allocations = Allocations();
    driver.Frame();
    if (!IsPlaying()) return;
    if (RoundProgress() == progress) most = std::max(most, Allocations() - allocations);
    cpuMs.push_back(CpuMs() - start);
    drawCalls = std::max(drawCalls, list.Batches().size());
  });

  std::vector<double> frameMs;
  Surface& screen = driver.Screen();
  PlayThrough(driver, song, [&] {
    const double start = WallMs();
    driver.Frame();
    screen.DrawHidden(list);
    frameMs.push_back(WallMs() - start);
  });

  Report report;
  report.Add("cpu_ms_p50", Percentile(cpuMs, 0.5));
  report.Add("cpu_ms_p99", Percentile(cpuMs, 0.99));
  report.Add("frame_ms_p50", Percentile(frameMs, 0.5));
  report.Add("frame_ms_p99", Percentile(frameMs, 0.99));
  report.Add("draw_calls_max", drawCalls);
  report.Add("quiet_frame_allocations", quietAllocations);
  report.Add("lead_in_allocations", leadInAllocations);
  report.Add("peak_rss_mb", PeakRssMb());
  report.Add("song", song);
  report.Add("skin", GameDataMgr::Instance().skinData->SkinId);
  report.Add("frames", cpuMs.size());
  return report;
}

}  // namespace lanefall::bench
