/*
 * Turns an audio clip into a finished analysis, then keeps pace with its playback. A new clip
 * drops the old job and puts a silent song of the same length in place, while a worker reads back
 * a stored result or works one out. That result replaces the silent song, goes to the providers
 * and last to the listeners. From then on, each update turns the player's sample position into a
 * frame and hands the providers the step from the last frame to this one. The loaded flag gates
 * both playing and updating, so neither runs on a half analysed song.
 */
#include "analysis/playback/corvane.h"

#include <algorithm>

#include "analysis/playback/rhythm_event_provider.h"
#include "analysis/signal/spectra.h"
#include "analysis/song/analysis_cache.h"
#include "core/language/language_manager.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/base/workers.h"
#include "platform/folders.h"
#include "platform/thread_pool.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline analysis {
namespace {

// The part of the lead that no provider may use.
constexpr int kLeadMargin = 25;
constexpr float kNoBeatsToastSeconds = 1, kNoBeatsToastAlpha = 0.4f;

using CacheFolder = std::optional<std::filesystem::path>;

std::optional<DIYSongData> RestoreOrAnalyze(const AudioClip& clip, const AnalysisOptions& options,
                                            const CacheFolder& cache, std::stop_token stop) {
  if (cache)
    if (auto stored = RestoreAnalysis(*cache, clip.Name(), TotalFramesOf(clip))) return stored;
  std::optional<DIYSongData> song = AnalyzeSong(clip, options, stop);
  // A failed store costs only the warning, and the song is returned all the same.
  if (song && cache && !StoreAnalysis(*cache, *song))
    LogWarning("The analysis of {} could not be stored", clip.Name());
  return song;
}

// By index, since a listener may enable or disable providers.
template <class Visit>
void ForEachProvider(Visit visit) {
  const auto& providers = Shared<RhythmEventProvider::Roster>().providers;
  for (std::size_t i = 0; i < providers.size(); ++i)
    if (RhythmEventProvider* provider = providers[i].Get()) visit(*provider);
}

const AnalysisData* FindBand(const DIYSongData& song, std::string_view name) {
  const auto band = std::ranges::find(song.analyses, name, &AnalysisData::name);
  return band == song.analyses.end() ? nullptr : &*band;
}

}  // namespace

void Corvane::OnCreate() {
  // An empty song, so that song_ is not null even before the first clip.
  Hold({});
  Shared<RhythmEventProvider::Roster>().onEnabled.Bind(this, &Corvane::OnProviderEnabled);
}

void Corvane::NewSong(AudioClipPtr clip) {
  Stop();
  songLoaded_ = false;
  // The song before it is dropped half analysed, and never announced.
  job_.reset();
  LoadNewSong(std::move(clip));
}

void Corvane::LoadNewSong(AudioClipPtr clip) {
  audioSource_.SetClip(clip);
  frameLength_ = kFrameLength;
  Hold({.name = clip->Name(), .length = TotalFramesOf(*clip)});
  // A greater lead set for an earlier song falls back to 300 here.
  if (preCalculate_) lead_ = kLeastLead;
  storeAnalyses_ = storeAnalyses_ && preCalculate_;
  const CacheFolder cache = storeAnalyses_ ? CacheFolder(Shared<Folders>().data) : std::nullopt;

  // The worker gets its own copy, since AddAnalysis may grow options_ while it runs. A band added
  // in that time is missing from the result, and Hold then fills it with silence.
  AnalysisOptions options = options_;
  options.beatPool = FindShared<ThreadPool>();

  // Should the analysis fail, the song completes as silence, and nobody is left waiting.
  const auto result = std::make_shared<std::optional<DIYSongData>>();
  job_ = std::make_unique<Object>();
  Shared<Workers>().Run(
      job_.get(),
      [result, clip, cache, options = std::move(options)](std::stop_token stop) {
        *result = RestoreOrAnalyze(*clip, options, cache, stop);
      },
      Owned(this, [this, result] { Complete(std::move(*result).value_or(*song_)); }));
}

void Corvane::Hold(DIYSongData song) {
  for (const Band& band : options_.Bands())
    if (!FindBand(song, band.name)) song.analyses.emplace_back(band.name, song.length);
  // A new object, so that events still being raised go on reading the old song through their own
  // pointer.
  song_ = std::make_shared<DIYSongData>(std::move(song));
}

void Corvane::Complete(DIYSongData song) {
  // The song is played with what the beat finding found before it failed.
  if (song.failedBeatRuns > 0) {
    if (UIRoot* root = UIRoot::Find()) {
      root->ShowToast(LanguageManager::GetValidatedString("diy_nobeats"), kNoBeatsToastSeconds, 0,
                      ToastType::black, "", kNoBeatsToastAlpha);
    }
  }
  Hold(std::move(song));
  // Set before the events, as a listener may call Play, which does nothing until a song is loaded.
  songLoaded_ = true;
  ForEachProvider([song = song_](RhythmEventProvider& provider) { provider.BeginSong(*song); });
  OnReadyToPlay();
}

void Corvane::SetBetweenSongs(bool& option, bool on) {
  // The call is ignored from the moment a job starts until its song is loaded.
  if (!job_ || songLoaded_) option = on;
}

void Corvane::OnProviderEnabled(RhythmEventProvider& provider) {
  if (const auto song = song_; songLoaded_) provider.BeginSong(*song);
}

const AnalysisData* Corvane::AddAnalysis(int start, int end, const std::string& name) {
  if (FindBand(*song_, name)) {
    LogWarning("Analysis with name {} already exists", name);
    return nullptr;
  }
  options_.extraBands.push_back({name, start, end});
  return &song_->analyses.emplace_back(name, song_->length);
}

const AnalysisData* Corvane::GetAnalysis(std::string_view name) const {
  const AnalysisData* band = FindBand(*song_, name);
  if (!band) LogWarning("Analysis with name {} was not found", name);
  return band;
}

void Corvane::Play() {
  if (!songLoaded_) return;
  // Counts the current frame as passed, so the first events come from the one after it.
  lastDataFrame_ = currentFrame_;
  audioSource_.Play();
  isStarted_ = true;
}

void Corvane::Stop() {
  audioSource_.Stop();
  isStarted_ = false;
  currentFrame_ = lastDataFrame_ = 0;
  interpolation_ = 0;
}

void Corvane::Update() {
  if (!songLoaded_) return;
  const AudioClip* clip = audioSource_.Clip().get();
  const std::int64_t sample =
      clip ? SamplesAtAnalysisRate(audioSource_.TimeSamples(), clip->SampleRate()) : 0;
  // Were kFrameSpacing 1000, sample 2500 would be frame 2 with an interpolation of 0.5.
  currentFrame_ = static_cast<int>(sample / kFrameSpacing);
  interpolation_ = static_cast<float>(sample % kFrameSpacing) / kFrameSpacing;

  // A slow frame may miss the song's last one, and find the player already stopped.
  const bool ranOut = !audioSource_.IsPlaying() && !audioSource_.IsPaused();
  if (isStarted_ && (ranOut || currentFrame_ >= TotalFrames() - 1)) {
    // Comes before the event, so that a listener may start the song again without this undoing it.
    Stop();
    OnEndOfSong();
    return;
  }

  const RhythmEventProvider::Position position{lastDataFrame_, currentFrame_, interpolation_};
  // Stored before the events, so that a listener who calls Stop keeps its reset to 0.
  lastDataFrame_ = currentFrame_;
  ForEachProvider([&, song = song_](RhythmEventProvider& provider) {
    // With the least lead of 300, a provider may run up to 275 frames ahead.
    provider.Advance(*song, position, lead_ - kLeadMargin);
  });
}

}  // namespace lanefall::inline analysis
