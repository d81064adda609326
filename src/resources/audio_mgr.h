#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/audio/audio_player.h"
#include "engine/base/event.h"
#include "resources/sounds.h"

namespace lanefall::inline core {
struct SongData;
}

namespace lanefall::inline resources {

// Every sound of the game: one song player, which the round, the home window's music and the previews share,
// three players for effects and one for the gold rain's music. Times are positions in the song, in seconds;
// an end of 0 is the song's own. A song's clip is named after its `File`.
class AudioMgr : public MonoSingleton<AudioMgr> {
 public:
  using Callback = std::function<void()>;

  // Songs

  // Puts the song into the song player without playing it, and sets the star times of the round's song.
  void PreLoadAudioClip(const SongData& song, Callback onLoad = {}, Callback onLoadFail = {});
  // The same for an imported song, whose clip is at hand.
  void PreLoadDIY(AudioClipPtr clip);

  // These two play the clip that the song player holds.
  void PlayMainMusic(const SongData& song, bool loop = false, float startTime = 0, float endTime = 0);
  void PlayMainMusicPercent(const SongData& song, bool loop, float percent, float endTime, float volume);
  // The home window's music. When it must be loaded first, `onLoaded`, if given, is called in place of
  // playing it.
  void PlayBGMMusic(const SongData& song, bool loop = true, float startTime = 0, float endTime = 0,
                    Callback onLoaded = {});

  // Pauses, keeping the position.
  void StopBGMMusic() { mainAudioPlayer.Pause(); }
  void ContinueBGMMusic() { mainAudioPlayer.Resume(); }
  void ResetBGMMusic() { mainAudioPlayer.SetTime(0); }
  void ClearBGMMusic() { ResetBGMMusic(); }
  void ReleaseBGMMuisc() { mainAudioPlayer.SetClip(nullptr); }
  void TurnOnOffMuisc(bool mute) { mainAudioPlayer.SetMuted(mute); }

  // The song clock, and the song's length; both 0 without a clip.
  double GetMusicPlayedTime() const;
  float GetMusicLength() const;
  bool IsPlaying() const { return mainAudioPlayer.IsPlaying(); }
  bool IsPlaying(std::string_view file) const;
  // Empty unless a song plays and `bins` is a power of two. It holds until the next call.
  std::span<const float> GetSpectrumData(int bins);

  // Previews

  // Plays from `startTime` to `endTime`, downloading the song first if need be. The latest preview wins.
  void PlayTryListenBGM(const SongData& song, bool loop, float startTime, float endTime);
  // A preview that is still loading will not start.
  void StopTryListenBGM() { waitTryListen = false; }
  // The progress of the running download of the song's audio, by the song's `File`; without one, 1 while that
  // audio plays, else 0.
  float TryGetAudioProcess(std::string_view file) const;
  // Whether the song of this `Name` was the last one started, and is playing.
  bool IsTryListenSong(std::string_view name) const { return tryListenSong == name && IsPlaying(); }

  // Effects

  // Plays on the first effect player, cutting what that was playing. `attackFx` plays even with effects
  // switched off, `playWithBGM` takes the song player, and `overlap` takes a free effect player, or the one
  // busy longest.
  void PlaySoundFx(std::string_view id, bool attackFx = false, bool playWithBGM = false,
                   bool overlap = false);
  void PlayOverlappingFx(std::string_view id) { PlaySoundFx(id, false, false, true); }
  void PreloadAudioFx(std::string_view id);
  void StopFxMuisc();
  // Pause and resume the effects and the gold rain's music.
  void StopAllFx();
  void ContinueFx();
  void PlayFeverMusic(std::string_view id);
  void PreloadFeverMusic(std::string_view id);

  AudioPlayer mainAudioPlayer;
  AudioPlayer audioFxPlayer;
  AudioPlayer audioFxPlayer1;
  AudioPlayer audioFxPlayer2;
  AudioPlayer feverPlayer;

  // The `Name` of the last song started or previewed.
  std::string tryListenSong;
  bool isLoadingTryListenSong = false;
  // The preview is still wanted when its audio arrives.
  bool waitTryListen = false;

  // Each is raised with the song's `Name`: a song starts, a preview is asked for, a preview cannot be loaded.
  Event<const std::string&> OnBgmChanged;
  Event<const std::string&> OndTryListenChanged;
  Event<const std::string&> OnTryListenFailed;

 private:
  // How the song player is to play its clip.
  struct Cue {
    bool loop = false;
    double start = 0;
    double end = 0;
  };

  void LoadSong(const SongData& song, std::function<void(AudioClipPtr)> onLoad);
  void TakeSong(AudioClipPtr clip);
  void Prepare(const Cue& cue);
  void StartSong(const std::string& name, const Cue& cue);
  void OnPreviewLoaded(const std::string& name, const std::string& file, const Cue& cue, AudioClipPtr clip);
  AudioPlayer& OverlapPlayer();

  // Counts the claims on the song player, so that music which arrives late does not take it from a newer one.
  int claims_ = 0;
  std::vector<float> spectrum_;
};

}  // namespace lanefall::inline resources
