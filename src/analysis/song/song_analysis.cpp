#include "analysis/song/song_analysis.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "analysis/rhythm/beat_tracker.h"
#include "analysis/signal/resampler.h"
#include "analysis/signal/spectra.h"
#include "engine/audio/mp3_decoder.h"

namespace lanefall::inline analysis {
namespace {

// A song that is read once from its start.
struct Sound {
  int sampleRate;
  int channels;
  // At the analysis rate.
  int frames;
  // Fills its argument with the next values, the channels interleaved, and with silence after the end.
  std::function<void(std::span<float>)> read;
};

// The one channel that is analysed, at the analysis rate. A song at that rate is mixed and nothing more.
class MonoSound {
 public:
  explicit MonoSound(const Sound& sound) : sound_(sound) {
    if (sound.sampleRate != kAnalysisRate)
      resampler_ =
          std::make_unique<Resampler>(sound.sampleRate, [this](std::span<float> mono) { Mix(mono); });
  }

  void Read(std::span<float> mono) { resampler_ ? resampler_->Read(mono) : Mix(mono); }

 private:
  void Mix(std::span<float> mono) {
    const int channels = sound_.channels;
    interleaved_.resize(mono.size() * channels);
    sound_.read(interleaved_);
    for (std::size_t i = 0; i < mono.size(); ++i)
      mono[i] = MixToMono(interleaved_[i * channels], interleaved_[i * channels + channels - 1]);
  }

  const Sound& sound_;
  std::vector<float> interleaved_;
  std::unique_ptr<Resampler> resampler_;
};

// The windows of a song's frames, cut from as much of the mix as they need.
class WindowReader {
 public:
  explicit WindowReader(const Sound& sound) : frames_(sound.frames), sound_(sound) {}

  // Of four frames in a row, later than those before; good until the next call.
  DIYUtil::Windows WindowsFrom(int frame) {
    mix_.erase(mix_.begin(), mix_.begin() + (StartOf(frame) - mixStart_));
    mixStart_ = StartOf(frame);
    MixUpTo(StartOf(frame + kQuadWidth - 1) + kWindowSize);

    DIYUtil::Windows windows;
    for (int i = 0; i < kQuadWidth; ++i)
      windows[i] = std::span(mix_).subspan(StartOf(frame + i) - mixStart_, kWindowSize);
    return windows;
  }

 private:
  // A window ends where its frame begins, but for the first two, which both take the song's start.
  static std::int64_t StartOf(std::int64_t frame) {
    return std::max<std::int64_t>(frame * kFrameSpacing - kWindowSize, 0);
  }

  // After the last whole frame comes silence.
  void MixUpTo(std::int64_t end) {
    const std::int64_t mixed = std::ssize(mix_);
    const std::int64_t songEnd = std::int64_t{frames_} * kFrameSpacing;
    const std::int64_t count = std::max<std::int64_t>(std::min(end, songEnd) - (mixStart_ + mixed), 0);
    mix_.resize(std::max(end - mixStart_, mixed));
    sound_.Read(std::span(mix_).subspan(mixed, count));
  }

  int frames_;
  MonoSound sound_;
  std::vector<float> mix_;
  std::int64_t mixStart_ = 0;
};

// For an analysis that no device has given a pool, as the benchmark's.
ThreadPool& OwnPool() {
  static ThreadPool pool;
  return pool;
}

// Passes each frame's spectrum through the bands, and what they make of it on to the beats and the sections.
class SongAnalyzer {
 public:
  SongAnalyzer(const Sound& sound, const AnalysisOptions& options)
      : frames_(sound.frames),
        calculateTempo_(options.calculateTempo),
        beatTracker_(kFrameLength, options.beatPool ? *options.beatPool : OwnPool()) {
    for (const Band& band : options.Bands()) analyses_.emplace_back(band, frames_);
  }

  void Analyze(const Spectrum& spectrum, int frame) {
    for (Analysis& band : analyses_) band.Analyze(spectrum, frame);
    const AnalysisData& all = analyses_[static_cast<int>(OnsetType::All)].Data();
    if (calculateTempo_ && frame >= Analysis::kFluxLag)
      beatTracker_.TrackBeat(all.flux[frame - Analysis::kFluxLag]);
    segmenter_.DetectChanges(all, frame - Segmenter::kLag);
  }

  DIYSongData Finish() {
    beatTracker_.FillStart();
    beatTracker_.FillEnd();
    DIYSongData song{.length = frames_,
                     .beatGrid = beatTracker_.Grid(),
                     .sections = segmenter_.Changes(),
                     .failedBeatRuns = beatTracker_.FailedRuns()};
    for (const Analysis& band : analyses_) song.analyses.push_back(band.Data());
    return song;
  }

 private:
  int frames_;
  bool calculateTempo_;
  std::vector<Analysis> analyses_;
  BeatTracker beatTracker_;
  Segmenter segmenter_;
};

std::optional<DIYSongData> Analyze(const Sound& sound, const AnalysisOptions& options, std::stop_token stop) {
  WindowReader reader(sound);
  DIYUtil spectra;
  SongAnalyzer analyzer(sound, options);
  for (int frame = 0; frame < sound.frames;) {
    if (stop.stop_requested()) return std::nullopt;
    for (const Spectrum& spectrum : spectra.GetSpectra(reader.WindowsFrom(frame)))
      if (frame < sound.frames) analyzer.Analyze(spectrum, frame++);
  }
  return analyzer.Finish();
}

}  // namespace

std::vector<Band> AnalysisOptions::Bands() const {
  std::vector<Band> bands{{"low", 0, 30}, {"mid", 30, 350}, {"high", 370, 900}, {"all", 0, 350}};
  bands.insert(bands.end(), extraBands.begin(), extraBands.end());
  return bands;
}

std::int64_t AnalysedSamplesOf(const AudioClip& clip) {
  return SamplesAtAnalysisRate(clip.Samples(), clip.SampleRate());
}

int TotalFramesOf(const AudioClip& clip) { return static_cast<int>(AnalysedSamplesOf(clip) / kFrameSpacing); }

std::optional<DIYSongData> AnalyzeSong(const AudioClip& clip, const AnalysisOptions& options,
                                       std::stop_token stop) {
  Mp3Decoder decoder(clip);
  const auto read = [&decoder](std::span<float> values) { decoder.Read(values); };
  std::optional<DIYSongData> song =
      Analyze({clip.SampleRate(), clip.Channels(), TotalFramesOf(clip), read}, options, stop);
  if (song) song->name = clip.Name();
  return song;
}

DIYSongData AnalyzeSong(const Pcm& sound, const AnalysisOptions& options) {
  const auto read = [next = sound.samples.begin(),
                     end = sound.samples.end()](std::span<float> values) mutable {
    const auto count = std::min(std::ssize(values), end - next);
    next = std::ranges::copy_n(next, count, values.begin()).in;
    std::fill(values.begin() + count, values.end(), 0.0f);
  };
  const std::int64_t samples = std::ssize(sound.samples) / std::max(sound.channels, 1);
  const int frames = static_cast<int>(SamplesAtAnalysisRate(samples, sound.sampleRate) / kFrameSpacing);
  return *Analyze({sound.sampleRate, sound.channels, frames, read}, options, {});
}

}  // namespace lanefall::inline analysis
