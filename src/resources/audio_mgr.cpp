/*
 * Settles what the one song player plays and shares out the effect players. A song is loaded
 * unless the player already holds its clip, then given its range and position and started. Loads
 * may finish late and out of order, so two guards decide who gets the player: `claims_` for the
 * home window's music, and `tryListenSong` with `waitTryListen` for previews. A method that takes
 * over the player must raise `claims_`, or music that arrives late replaces its clip.
 */
#include "resources/audio_mgr.h"

#include <bit>

#include "core/const.h"
#include "core/game_log.h"
#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "resources/ports.h"
#include "resources/resmgr_native.h"
#include "resources/resource_events.h"
#include "resources/resource_manager.h"

namespace lanefall::inline resources {
namespace {

constexpr float kPreviewToastSeconds = 1;
constexpr auto kSongLoadFailed = "音乐文件加载失败";

// The stars come at 33, 66 and 99 % of the song, in milliseconds.
std::vector<int> StarTimes(double seconds) {
  // A song of 120 s gives 39600, 79200 and 118800.
  return {static_cast<int>(seconds * 330), static_cast<int>(seconds * 660), static_cast<int>(seconds * 990)};
}

bool Holds(const AudioPlayer& player, std::string_view name) {
  return player.Clip() && player.Clip()->Name() == name;
}

void LoadFx(AudioPlayer& player, std::string_view id) {
  if (!Holds(player, id))
    player.SetClip(ResourceManager::Instance().Load<AudioClipPtr>(ResType::audioClipFx, id));
}

void PlayFx(AudioPlayer& player, std::string_view id) {
  LoadFx(player, id);
  // The player may already hold this clip and be part of the way through it.
  player.SetTime(0);
  player.Play();
}

// False as well when there is no stage to ask.
bool IsRoundPlaying() {
  StageSource* round = FindShared<StageSource>();
  return round && round->Stage() == GameStage::GamePlaying;
}

}  // namespace

void AudioMgr::LoadSong(const SongData& song, std::function<void(AudioClipPtr)> onLoad) {
  GameDataMgr::Instance().loadingSongId = song.SongId;
  ResourceManager::Instance().LoadAudio(song.File, Owned(this, std::move(onLoad)));
}

// `clip` must not be null, as its length is read; both callers check that first. The star times go
// to the round's song, if one is set.
void AudioMgr::TakeSong(AudioClipPtr clip) {
  if (const auto& song = GameDataMgr::Instance().playSongData) song->StarProgess = StarTimes(clip->Length());
  if (clip != mainAudioPlayer.Clip()) mainAudioPlayer.SetClip(std::move(clip));
}

void AudioMgr::PreLoadAudioClip(const SongData& song, Callback onLoad, Callback onLoadFail) {
  // Puts any home music that is still loading out of date, so PlayBGMMusic drops it on arrival.
  ++claims_;
  // A preview that arrived later would take the player from the round.
  waitTryListen = isLoadingTryListenSong = false;
  // Holds copies and not `song`, since the load may outlast that reference.
  const auto onLoaded = [this, onLoad, onLoadFail, file = Const::GetSongPath(song.File)](AudioClipPtr clip) {
    if (!clip) {
      GameLog::FileError(file, kSongLoadFailed);
      if (onLoadFail) onLoadFail();
      return;
    }
    TakeSong(std::move(clip));
    if (onLoad) onLoad();
  };
  // With the clip at hand, the callback runs before this method returns.
  if (Holds(mainAudioPlayer, song.File)) return onLoaded(mainAudioPlayer.Clip());
  LoadSong(song, onLoaded);
}

void AudioMgr::PreLoadDIY(AudioClipPtr clip) {
  ++claims_;
  waitTryListen = isLoadingTryListenSong = false;
  mainAudioPlayer.SetClip(std::move(clip));
}

// A loop from 30 to 45 s keeps within those limits. Without `loop` the range opens at 0, yet play
// still begins at 30.
void AudioMgr::Prepare(const Cue& cue) {
  mainAudioPlayer.SetLoop(cue.loop);
  // Always set, or a round would end where its song's preview did.
  mainAudioPlayer.SetRange(cue.loop ? cue.start : 0, cue.end);
  mainAudioPlayer.SetTime(cue.start);
}

void AudioMgr::StartSong(const std::string& name, const Cue& cue) {
  ++claims_;
  // This also shuts out a preview of another song that is still loading, since OnPreviewLoaded
  // compares names.
  tryListenSong = name;
  Prepare(cue);
  mainAudioPlayer.Play();
  OnBgmChanged.Raise(name);
}

void AudioMgr::PlayMainMusic(const SongData& song, bool loop, float startTime, float endTime) {
  StartSong(song.Name, {loop, startTime, endTime});
}

void AudioMgr::PlayMainMusicPercent(const SongData& song, bool loop, float percent, float endTime,
                                    float volume) {
  mainAudioPlayer.SetVolume(volume);
  // `percent` is a fraction: 0.25 of a 200 s song starts at 50 s. Without a clip the length is 0,
  // and so is the start.
  StartSong(song.Name, {loop, GetMusicLength() * percent, endTime});
}

void AudioMgr::PlayBGMMusic(const SongData& song, bool loop, float startTime, float endTime,
                            Callback onLoaded) {
  const Cue cue{loop, startTime, endTime};
  if (Holds(mainAudioPlayer, song.File)) return StartSong(song.Name, cue);

  tryListenSong = song.Name;
  LoadSong(song, [this, cue, onLoaded, name = song.Name, file = Const::GetSongPath(song.File),
                  claim = ++claims_](AudioClipPtr clip) {
    if (!clip) return GameLog::FileError(file, kSongLoadFailed);
    // If this call took claim 4 and another has since taken 5, its clip is dropped. A failed load
    // has been logged by now either way.
    if (claim != claims_) return;
    TakeSong(std::move(clip));
    // With `onLoaded` the song is set up but not started, and OnBgmChanged is not raised here.
    if (!onLoaded) return StartSong(name, cue);
    Prepare(cue);
    onLoaded();
  });
}

double AudioMgr::GetMusicPlayedTime() const { return mainAudioPlayer.Clip() ? mainAudioPlayer.Time() : 0; }

float AudioMgr::GetMusicLength() const {
  return mainAudioPlayer.Clip() ? static_cast<float>(mainAudioPlayer.Clip()->Length()) : 0;
}

bool AudioMgr::IsPlaying(std::string_view file) const { return IsPlaying() && Holds(mainAudioPlayer, file); }

std::span<const float> AudioMgr::GetSpectrumData(int bins) {
  // The sign is checked first, because the cast would turn a negative count into a large one. 512
  // passes, 500 does not.
  if (bins <= 0 || !std::has_single_bit(static_cast<unsigned>(bins))) return {};
  spectrum_.resize(bins);
  mainAudioPlayer.GetSpectrum(spectrum_, SpectrumWindow::BlackmanHarris);
  if (!IsPlaying()) return {};
  return spectrum_;
}

void AudioMgr::PlayTryListenBGM(const SongData& song, bool loop, float startTime, float endTime) {
  ++claims_;
  waitTryListen = true;
  tryListenSong = song.Name;
  OndTryListenChanged.Raise(song.Name);
  // Keeps a pointer, so the caller's record must live for as long as this is used.
  GameDataMgr::Instance().tryListenSongData = &song;

  const Cue cue{loop, startTime, endTime};
  if (Holds(mainAudioPlayer, song.File))
    return OnPreviewLoaded(song.Name, song.File, cue, mainAudioPlayer.Clip());
  isLoadingTryListenSong = true;
  mainAudioPlayer.Pause();
  LoadSong(song, std::bind_front(&AudioMgr::OnPreviewLoaded, this, song.Name, song.File, cue));
}

void AudioMgr::OnPreviewLoaded(const std::string& name, const std::string& file, const Cue& cue,
                               AudioClipPtr clip) {
  if (!clip) {
    // During a round the toast is left out, but the event below still goes out.
    if (!IsRoundPlaying()) {
      // A damaged copy in the package is not mended by trying again, so the player is told which it was.
      const ResmgrNative& files = ResmgrNative::Instance();
      const std::string path = Const::GetSongPath(file);
      const char* why = files.IsDamaged(Const::RES_GROUP_RES, path)   ? "song_damaged"
                        : files.LacksRoom(Const::RES_GROUP_RES, path) ? "disk_full"
                                                                      : "download_failed";
      Shared<ResourceEvents>().onToast.Raise(LanguageManager::GetValidatedString(why), kPreviewToastSeconds);
    }
    OnTryListenFailed.Raise(name);
  }
  // An older preview stops here and leaves the flags alone, since they belong to the newest one.
  // Its failure has already been reported.
  if (tryListenSong != name) return;
  // StopTryListenBGM or a preload may have cleared `waitTryListen` while the audio was loading.
  if (clip && waitTryListen) {
    if (clip != mainAudioPlayer.Clip()) mainAudioPlayer.SetClip(std::move(clip));
    Prepare(cue);
    mainAudioPlayer.Play();
  }
  waitTryListen = isLoadingTryListenSong = false;
}

float AudioMgr::TryGetAudioProcess(std::string_view file) const {
  // By the path of the song's audio, since its cover and chart have the same name.
  const auto downloading = ResmgrNative::Instance().queue.GetRunTask("/" + Const::GetSongPath(file));
  return downloading.value_or(IsPlaying(file) ? 1 : 0);
}

void AudioMgr::PlaySoundFx(std::string_view id, bool attackFx, bool playWithBGM, bool overlap) {
  if (!attackFx && !RecordDataMgr::Instance().SoundEffect()) return;
  // `overlap` outranks `playWithBGM` when both are set.
  PlayFx(overlap ? OverlapPlayer() : playWithBGM ? mainAudioPlayer : audioFxPlayer, id);
}

AudioPlayer& AudioMgr::OverlapPlayer() {
  // Plain effects use `audioFxPlayer`, so it is the last to be taken.
  for (AudioPlayer* player : {&audioFxPlayer2, &audioFxPlayer1, &audioFxPlayer}) {
    if (!player->IsPlaying()) return *player;
  }
  // All three are busy, so the one furthest into its clip is cut: with `audioFxPlayer` at 0.4 s,
  // `audioFxPlayer1` at 1.2 and `audioFxPlayer2` at 0.9, that is `audioFxPlayer1`.
  AudioPlayer& longer = audioFxPlayer1.Time() > audioFxPlayer.Time() ? audioFxPlayer1 : audioFxPlayer;
  return longer.Time() > audioFxPlayer2.Time() ? longer : audioFxPlayer2;
}

void AudioMgr::PreloadAudioFx(std::string_view id) { LoadFx(audioFxPlayer, id); }

// `feverPlayer` is not touched, unlike in StopAllFx.
void AudioMgr::StopFxMuisc() {
  for (AudioPlayer* player : {&audioFxPlayer, &audioFxPlayer1, &audioFxPlayer2}) player->Stop();
}

void AudioMgr::StopAllFx() {
  for (AudioPlayer* player : {&audioFxPlayer, &audioFxPlayer1, &audioFxPlayer2, &feverPlayer})
    player->Pause();
}

void AudioMgr::ContinueFx() {
  for (AudioPlayer* player : {&audioFxPlayer, &audioFxPlayer1, &audioFxPlayer2, &feverPlayer})
    player->Resume();
}

void AudioMgr::PlayFeverMusic(std::string_view id) { PlayFx(feverPlayer, id); }

// Loads ahead, so that PlayFeverMusic with the same `id` finds the clip already held.
void AudioMgr::PreloadFeverMusic(std::string_view id) {
  LoadFx(feverPlayer, id);
  feverPlayer.SetTime(0);
}

}  // namespace lanefall::inline resources
