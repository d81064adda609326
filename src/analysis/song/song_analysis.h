#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "analysis/rhythm/analysis.h"
#include "analysis/rhythm/beat_grid.h"
#include "analysis/rhythm/segmenter.h"
#include "analysis/signal/resampler.h"
#include "analysis/signal/spectra.h"
#include "engine/audio/audio_clip.h"
#include "platform/thread_pool.h"

// The analysis of a whole song: plain code over samples, for any thread.
namespace lanefall::inline analysis {

// The bands that every analysis has, in their order. `All` gives the beats, the sections and the chart.
enum class OnsetType { Low = 0, Mid = 1, High = 2, All = 3 };
inline constexpr OnsetType kOnsetTypes[]{OnsetType::Low, OnsetType::Mid, OnsetType::High, OnsetType::All};

struct AnalysisOptions {
  bool calculateTempo = true;
  // Where the beat finding runs: the device's pool, or with none one of the analysis's own.
  ThreadPool* beatPool = nullptr;
  // Analysed after the four.
  std::vector<Band> extraBands;

  std::vector<Band> Bands() const;
};

// All that the analysis finds in a song.
struct DIYSongData {
  std::string name;
  // In frames of `kFrameSpacing` samples; what is left of the song after the last whole one is not analysed.
  int length = 0;
  std::vector<AnalysisData> analyses;
  BeatGrid beatGrid;
  SectionChanges sections;
  // Runs of the beat finding that failed; the player is told. Not kept with a stored analysis.
  int failedBeatRuns = 0;

  const AnalysisData& BandOf(OnsetType type) const { return analyses.at(static_cast<int>(type)); }

  bool operator==(const DIYSongData&) const = default;
};

// A song at another rate is analysed as it sounds at `kAnalysisRate`, so that it gives the same result.
// These count its samples of one channel, and its frames, at that rate.
std::int64_t AnalysedSamplesOf(const AudioClip& clip);
int TotalFramesOf(const AudioClip& clip);
// The seconds of a frame.
inline constexpr float kFrameLength = 1 / (static_cast<float>(kAnalysisRate) / kFrameSpacing);

// Decodes the clip as it goes, so that the song is never in memory whole. Nothing when it was asked to stop.
std::optional<DIYSongData> AnalyzeSong(const AudioClip& clip, const AnalysisOptions& options = {},
                                       std::stop_token stop = {});
DIYSongData AnalyzeSong(const Pcm& sound, const AnalysisOptions& options = {});

}  // namespace lanefall::inline analysis
