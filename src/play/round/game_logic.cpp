#include "play/round/game_logic.h"

#include <algorithm>

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/round/touch_mgr.h"
#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "economy/props/props_mgr.h"
#include "play/field/note_spawner.h"
#include "play/field/playing_com.h"
#include "play/field/playing_wnd.h"
#include "play/level/level_manager.h"
#include "play/ports.h"
#include "play/round/auto_move.h"
#include "play/round/fall_speed.h"
#include "play/round/scoring.h"
#include "play/versus/pk_mgr.h"
#include "resources/audio_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline play {
namespace {

constexpr float kUsualMusicOffset = -0.2f;

// The speed-up prop: after its animation the song goes on from just short of the first star.
constexpr float kSpeedUpSeconds = 2.2f;
constexpr float kSkippedShare = 0.33f;
constexpr float kSkippedExtraSeconds = 1;
constexpr float kLandingShare = 0.32f;
constexpr float kLandingVolume = 0.2f;
constexpr float kVolumeStep = 0.05f;
constexpr float kVolumeStepSeconds = 0.05f;

const SongData& Song() { return *GameDataMgr::Instance().playSongData; }

std::span<const NoteData> SkippedNotes() {
  const std::vector<NoteData>& chart = GameDataMgr::Instance().songNoteData;
  const float limit = AudioMgr::Instance().GetMusicLength() * kSkippedShare + kSkippedExtraSeconds;
  return {chart.begin(),
          std::ranges::find_if(chart, [=](auto& note) { return note.StartTime * 0.001 > limit; })};
}

float MusicOffset() {
  if (const float debug = RecordDataMgr::Instance().debugMusicOffset; debug != 0) return debug;
  return Song().offset != 0 ? Song().offset : kUsualMusicOffset;
}

}  // namespace

void GameLogic::Init() { GameDataMgr::Instance().OnDeath.Bind(this, &GameLogic::Death); }

void GameLogic::GameStart() {
  // Nothing of the last round may still be on its way.
  StopAllRoutines();
  untilJump_.reset();
  untilWin_.reset();
  createNoteIndex = 0;
  fakeTime_ = 0;
  reviveTime = ConfigValue(ConfigEntry::kReviveSeconds);
  stage_ = GameStage::WaitPlaying;
  SetEndlessNowLevel(0);
  const int mode = RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kSongListMode, Song().SongId);
  gameMode_ = mode == static_cast<int>(GameMode::endless) ? GameMode::endless : GameMode::normal;
  GameDataMgr::Instance().Init();
  AudioMgr::Instance().ClearBGMMusic();
  AudioMgr::Instance().mainAudioPlayer.SetVolume(1);

  const PKMgr& match = PKMgr::Instance();
  if (!match.isPking || match.isMatchOver) {
    OpenPlayWindows();
    Shared<Screens>().Close(Screen::Match);
    Shared<Screens>().FadeOutLoading();
  }
  if (!AutoMove::Instance().useAutoMove) TouchMgr::Instance().EnableTouch();
}

void GameLogic::OpenPlayWindows() {
  fieldHeight_ = UIRoot::GetMainCanvasV2Y();
  GlobalFunc::OpenWnd<PlayingWnd>();
  Shared<Screens>().Open(Screen::Round);
}

void GameLogic::OnGamePlay() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  records.musicOffset = MusicOffset();
  calibration_ = records.GetRecordDataFloat(RecordKey::kMusicAdjustOffset) * PlayingCom::TapLength();
  isSpeedUpEnd = false;
  PropsMgr::Instance().StatGameUseProp();
  SetStage(GameStage::GamePlaying);

  // Long enough for a note at the song's very start to fall all the way.
  const float leadIn = std::max(ConfigValue(ConfigEntry::kLeadInSeconds), CreatTimeOffset());
  blankTime = LevelManager::Instance().isDIY ? 0 : leadIn;
  fieldTime_ = -blankTime;
  if (PropsMgr::Instance().GetPropEffect(PropType::SpeedUp) > 0) BeginSpeedUp();
  AudioMgr::Instance().PreloadAudioFx(Sound::kHit);
}

void GameLogic::WinAfter(float seconds) {
  untilWin_ = seconds;
  if (seconds > 0) return;
  untilWin_.reset();
  GameDataMgr::Instance().SetGameStar(GameDataMgr::kMostStars);
  OnGameEnding(true);
}

void GameLogic::RestartSong() {
  untilWin_.reset();
  fakeTime_ = 0;
  fieldTime_ = -blankTime;
  createNoteIndex = 0;
  AudioMgr::Instance().ResetBGMMusic();
  // An imported song has no lead-in to start it.
  if (IsLeadInOver()) AudioMgr::Instance().PlayMainMusic(Song());
  SetStage(GameStage::GamePlaying);
}

void GameLogic::ResumeAfterRevive(std::optional<float> songTime) {
  AudioMgr& audio = AudioMgr::Instance();
  if (songTime) {
    fieldTime_ = *songTime;
    // The last tiles may reach the line after the music has run out.
    if (*songTime < audio.GetMusicLength()) audio.PlayMainMusic(Song(), false, *songTime);
  } else if (IsLeadInOver()) {
    audio.ContinueBGMMusic();
  }
  reviveTime = ConfigValue(ConfigEntry::kReviveSeconds);
  SetStage(GameStage::GamePlaying);
}

void GameLogic::SetStage(GameStage stage) {
  if (stage != GameStage::GamePlaying) fallStep_ = 0;
  stage_ = stage;
  OnStageChange(stage);
}

void GameLogic::SetGameMode(GameMode mode) {
  gameMode_ = mode;
  OnGameModeChanged(mode);
}

void GameLogic::SetEndlessNowLevel(int level) {
  endlessNowLevel_ = level;
  OnEndlessLevelUp(level);
}

float GameLogic::MoveSpeed() const {
  const float height = UIRoot::GetMainCanvasV2Y();
  if (gameMode_ == GameMode::normal) return Song().speed * height;
  const PKMgr& match = PKMgr::Instance();
  return height * (match.isPking ? MatchSpeed(Song(), endlessNowLevel_, match.player.pkLevel)
                                 : EndlessSpeed(Song(), endlessNowLevel_));
}

float GameLogic::CreatTimeOffset() const {
  if (LevelManager::Instance().isDIY) return 0;
  const float fall = PlayingCom::SpawnHeight() - lineBasePos + calibration_;
  return fall / MoveSpeed() + RecordDataMgr::Instance().musicOffset;
}

float GameLogic::HeightOf(const NoteData& note, double fieldTime) const {
  const double age = fieldTime + CreatTimeOffset() - note.StartTime * 0.001;
  return static_cast<float>(PlayingCom::SpawnHeight() - MoveSpeed() * age);
}

// Two frames of fall and six, at 60 frames a second.
float GameLogic::OffsetForDelayMid() const { return MoveSpeed() > 1.8f ? MoveSpeed() / 30 : 0; }
float GameLogic::OffsetForDelayEdge() const { return MoveSpeed() / 10; }

// This runs before any tile's `Update`, since the controller is older than them all.
void GameLogic::Update() {
  FollowCanvas();
  if (stage_ != GameStage::GamePlaying) return;
  const float seconds = Shared<Clock>().DeltaTime();
  const AudioPlayer& music = AudioMgr::Instance().mainAudioPlayer;
  const bool musicHasEnded = IsLeadInOver() && !music.IsPlaying() && !music.IsPaused();

  RunLeadIn(seconds);
  if (untilJump_ && (*untilJump_ -= seconds) <= 0) return JumpAhead();

  const double now = musicHasEnded ? fieldTime_ + seconds : std::max(fieldTime_, HeardTime());
  fallStep_ = static_cast<float>(now - std::exchange(fieldTime_, now));
  if (untilWin_) WinAfter(*untilWin_ - seconds);
}

void GameLogic::FollowCanvas() {
  const float height = UIRoot::GetMainCanvasV2Y();
  // Tiles that are rolling back are on their way to places of the old height.
  if (height <= 0 || height == fieldHeight_ || stage_ == GameStage::GameRollback) return;
  const float before = std::exchange(fieldHeight_, height);
  if (!PlayingWnd::Exist()) return;

  // An imported song is timed at the height where tiles are made, and any other at the touch line.
  const float fixed = LevelManager::Instance().isDIY ? PlayingCom::SpawnHeight() - height : -calibration_;
  lineBasePos *= height / before;
  OnFieldStretched({height / before, fixed});
}

void GameLogic::RunLeadIn(float seconds) {
  if (IsLeadInOver()) return;
  fakeTime_ = std::min(fakeTime_ + seconds, blankTime);
  if (IsLeadInOver() && !IsSpeedingUp()) AudioMgr::Instance().PlayMainMusic(Song());
}

double GameLogic::HeardTime() const {
  return IsLeadInOver() ? AudioMgr::Instance().GetMusicPlayedTime() : fakeTime_ - blankTime;
}

void GameLogic::BeginSpeedUp() {
  untilJump_ = kSpeedUpSeconds;
  fakeTime_ = std::min(ConfigValue(ConfigEntry::kLeadInSeconds), blankTime);
  createNoteIndex = std::max(0, static_cast<int>(SkippedNotes().size()) - 1);
  Shared<Screens>().ShowSpeedUp();
  AudioMgr::Instance().PlayOverlappingFx(Sound::kSpeedUp);
}

void GameLogic::JumpAhead() {
  untilJump_.reset();
  isSpeedUpEnd = true;
  fakeTime_ = blankTime;
  AudioMgr::Instance().PlayMainMusicPercent(Song(), false, kLandingShare, 0, kLandingVolume);
  fieldTime_ = HeardTime();
  StartRoutine(RaiseVolume());

  // What was skipped pays as if it had been hit perfectly, and counts among the perfect hits, so that the
  // result's figures add up to the song's notes. The note at which the tiles go on pays when it is played,
  // unless it is already too late to fall: each note pays once.
  GameDataMgr& round = GameDataMgr::Instance();
  const std::span<const NoteData> beforeTiles = SkippedNotes();
  std::size_t paid = std::min(static_cast<std::size_t>(std::max(createNoteIndex, 0)), beforeTiles.size());
  if (paid < beforeTiles.size() && IsFarTooLate(beforeTiles[paid], fieldTime_)) ++paid;
  const std::span<const NoteData> skipped = beforeTiles.first(paid);
  int points = 0;
  for (const NoteData& note : skipped) points += NotePoints(note, true);
  round.SetGameStar(1);
  round.SetCombo(round.Combo() + static_cast<int>(skipped.size()));
  round.perfectCount += static_cast<int>(skipped.size());
  round.SetScore(round.Score() + points);
}

Routine GameLogic::RaiseVolume() {
  AudioPlayer& music = AudioMgr::Instance().mainAudioPlayer;
  while (music.Volume() < 1) {
    co_await Seconds(kVolumeStepSeconds);
    music.SetVolume(music.Volume() + kVolumeStep);
  }
}

}  // namespace lanefall::inline play
