/*
 * Plays a song preview from its cover and keeps the buttons true to what the audio player is
 * doing. Taps go to AudioMgr, whose events come back with a song name that is compared with the
 * shown song, so covers of other songs switch themselves off. FollowPlayer reads the player's
 * state afresh when a song is shown, started or enabled again, and ShowPlaying is the one place
 * that switches the buttons. Show must come before a preview can play, since song_ is null until
 * then.
 */
#include "screens/home/cards/song_preview.h"

#include "core/tables/song_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "resources/audio_mgr.h"
#include "resources/sprite_mgr.h"
#include "screens/home/decor/head_rotate.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(SongPreview);

void SongPreview::Configure(Fields& fields) {
  fields.Read("cover", cover_);
  fields.Read("play", playBtn_);
  fields.Read("stop", stopBtn_);
  fields.Read("ring", ring_);
  fields.Read("highlight", highlight_);
}

void SongPreview::OnCreate() {
  playBtn_->onClick.Bind(this, &SongPreview::OnPlayMusicBtnClick);
  stopBtn_->onClick.Bind(this, &SongPreview::OnStopMusicBtnClick);
  AudioMgr& audio = AudioMgr::Instance();
  audio.OndTryListenChanged.Bind(this, &SongPreview::OnSongChanged);
  audio.OnBgmChanged.Bind(this, &SongPreview::OnSongChanged);
  audio.OnTryListenFailed.Bind(this, &SongPreview::OnSongFailed);
}

// The player may have moved on while the cover was disabled. Before the first Show there is no
// song to ask about, and FollowPlayer would dereference null.
void SongPreview::OnEnable() {
  if (song_) FollowPlayer();
}

void SongPreview::Show(const SongData& song, Event_DataPage page) {
  song_ = &song;
  page_ = page;
  SpriteMgr::Instance().ShowCover(*cover_, song.Cover);
  if (auto* spin = GetNode().GetComponent<HeadRotate>()) spin->Init(song.Name);
  FollowPlayer();
}

void SongPreview::Play() {
  if (!song_) return;
  SdkMgr::SendButtonClick(page_, AnalyticDataHelper::ButtonId_TryListen, song_->SongId);
  AnalyticDataHelper::page() = page_;
  AudioMgr::Instance().PlayTryListenBGM(*song_, /*loop=*/true, song_->TryStart, song_->TryEnd);
  FollowPlayer();
}

void SongPreview::OnPlayMusicBtnClick() {
  Play();
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

void SongPreview::Stop() {
  AudioMgr& audio = AudioMgr::Instance();
  audio.StopBGMMusic();
  // Or a preview that is still downloading would start after all.
  audio.StopTryListenBGM();
  ShowPlaying(false);
}

void SongPreview::OnStopMusicBtnClick() {
  Stop();
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

// Another song's name turns this cover off, so no cover needs to know which one played before.
void SongPreview::OnSongChanged(const std::string& name) { ShowPlaying(song_ && song_->Name == name); }

// A failure of some other song must leave this cover's state alone.
void SongPreview::OnSongFailed(const std::string& name) {
  if (song_ && song_->Name == name) ShowPlaying(false);
}

// Needs song_ to be set. A song still downloading already counts as playing, so that it can be
// stopped. The routine starts after ShowPlaying, which would otherwise stop it at once.
void SongPreview::FollowPlayer() {
  ShowPlaying(IsLoading() || AudioMgr::Instance().IsTryListenSong(song_->Name));
  if (IsLoading()) StartRoutine(ShowProgress());
}

void SongPreview::ShowPlaying(bool playing) {
  StopAllRoutines();
  ring_->SetActive(false);
  playBtn_->SetActive(!playing);
  stopBtn_->SetActive(playing);
  if (highlight_) highlight_->SetActive(playing);
}

bool SongPreview::IsLoading() const {
  const AudioMgr& audio = AudioMgr::Instance();
  return audio.isLoadingTryListenSong && audio.waitTryListen && audio.tryListenSong == song_->Name;
}

Routine SongPreview::ShowProgress() {
  ring_->SetActive(true);
  while (IsLoading()) {
    // With a quarter downloaded the ring is filled to 0.75.
    ring_->SetFillAmount(1 - AudioMgr::Instance().TryGetAudioProcess(song_->File));
    co_await NextFrame();
  }
  ring_->SetActive(false);
}

}  // namespace lanefall::inline screens
