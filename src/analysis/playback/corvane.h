#pragma once

#include <memory>

#include "analysis/rhythm/read_only_dictionary.h"
#include "analysis/song/song_analysis.h"
#include "engine/audio/audio_player.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace lanefall::inline analysis {

class RhythmEventProvider;

// Has a song analysed on a worker thread, and holds the result. It can also play the song, and then feeds
// every enabled `RhythmEventProvider`.
class Corvane : public Component {
 public:
  static constexpr int kLeastLead = 300;

  // Drops the song before it, finished or not, and ends in `OnReadyToPlay`.
  void NewSong(AudioClipPtr clip);
  bool SongLoaded() const { return songLoaded_; }
  // A song is loaded only once all of it is analysed, so playing never has to analyse ahead.
  bool AnalysisDone() const { return songLoaded_; }
  int LastFrame() const { return songLoaded_ ? TotalFrames() - 1 : 0; }

  // Until a song is loaded, these read as silence.
  const DIYSongData& Song() const { return *song_; }
  const AnalysisData& Low() const { return song_->BandOf(OnsetType::Low); }
  const AnalysisData& Mid() const { return song_->BandOf(OnsetType::Mid); }
  const AnalysisData& High() const { return song_->BandOf(OnsetType::High); }
  const AnalysisData& All() const { return song_->BandOf(OnsetType::All); }
  const BeatGrid& Beats() const { return song_->beatGrid; }
  const SectionChanges& Changes() const { return song_->sections; }
  // The beats and the section changes by frame.
  ReadOnlyDictionary<int, Beat> BeatMap() const { return ReadOnlyDictionary(song_->beatGrid.beats); }
  ReadOnlyDictionary<int, float> ChangeMap() const { return ReadOnlyDictionary(song_->sections.changes); }
  int TotalFrames() const { return song_->length; }
  float FrameLength() const { return frameLength_; }
  float TimeSeconds(int index) const { return frameLength_ * static_cast<float>(index); }

  // Adds a band, which is silent until the next song. Null, and a warning, when the name is taken.
  const AnalysisData* AddAnalysis(int start, int end, const std::string& name);
  // Null, and a line in the log, when there is none. Good until the next band or song.
  const AnalysisData* GetAnalysis(std::string_view name) const;

  // Nothing plays until a song is loaded.
  void Play();
  void Stop();
  void Pause() { audioSource_.Pause(); }
  void UnPause() { audioSource_.Resume(); }
  bool IsPlaying() const { return audioSource_.IsPlaying(); }
  // For the volume, the pitch and the spectrum of what is heard.
  AudioPlayer& AudioSource() { return audioSource_; }

  // At the play position.
  int CurrentFrame() const { return currentFrame_; }
  float Interpolation() const { return interpolation_; }
  float TimeSeconds() const { return TimeSeconds(currentFrame_); }
  float Bpm() const { return Beats().NextBeat(currentFrame_).bpm; }
  float BeatLength() const { return Beats().NextBeat(currentFrame_).length; }
  int NextBeatIndex() const { return Beats().NextBeatIndex(currentFrame_); }
  int PrevBeatIndex() const { return Beats().PrevBeatIndex(currentFrame_); }
  float BeatTimer() const { return Beats().BeatTimer(static_cast<float>(currentFrame_) + interpolation_); }

  // In frames; it limits how far ahead of the music a provider may run.
  int Lead() const { return lead_; }
  void SetLead(int lead) { lead_ = std::max(lead, kLeastLead); }

  // While a song is half analysed, these cannot be changed. With both of the last two, results are kept in
  // the data folder and read back instead of being worked out again; a song without the one turns the other
  // off.
  bool CalculateTempo() const { return options_.calculateTempo; }
  bool PreCalculate() const { return preCalculate_; }
  bool StoreAnalyses() const { return storeAnalyses_; }
  void SetCalculateTempo(bool on) { SetBetweenSongs(options_.calculateTempo, on); }
  void SetPreCalculate(bool on) { SetBetweenSongs(preCalculate_, on); }
  void SetStoreAnalyses(bool on) { SetBetweenSongs(storeAnalyses_, on); }

  Event<> OnReadyToPlay;
  Event<> OnEndOfSong;

 private:
  void OnCreate() override;
  void Update() override;
  void OnProviderEnabled(RhythmEventProvider& provider);
  // Puts the clip on the player and has it analysed, or read back from the cache.
  void LoadNewSong(AudioClipPtr clip);
  // Holds a result, with a silent band for each that it lacks.
  void Hold(DIYSongData song);
  void Complete(DIYSongData song);
  void SetBetweenSongs(bool& option, bool on);

  AnalysisOptions options_;
  bool preCalculate_ = false;
  bool storeAnalyses_ = false;
  // Shared, since a listener may ask for a new song while the old one's events are being raised.
  std::shared_ptr<DIYSongData> song_;
  // Owns the running analysis, which stops when this is replaced.
  std::unique_ptr<Object> job_;
  bool songLoaded_ = false;
  float frameLength_ = 0.033333f;
  int lead_ = kLeastLead;

  AudioPlayer audioSource_;
  bool isStarted_ = false;
  int currentFrame_ = 0;
  int lastDataFrame_ = 0;
  float interpolation_ = 0;
};

}  // namespace lanefall::inline analysis
