#pragma once

#include <optional>

#include "core/round/game_stage.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace lanefall::inline core {
struct NoteData;
}

namespace lanefall::inline play {

class PathItem;

// The canvas has changed its height in mid-round. The speed of the fall changes with it, so the tiles keep
// their times by moving apart or together.
struct FieldStretch {
  float ratio = 1;
  // The one height that stays where it is.
  float fixed = 0;

  float Moved(float y) const { return fixed + (y - fixed) * ratio; }
};

// Runs a round: its stage and mode, the speed and the clock of the falling tiles, and its end.
//
//   GameStart -> WaitPlaying -> OnGamePlay -> GamePlaying -> OnGameEnding -> results, gold rain or next level
//                                             GameRollback -> Death -> GameRevive -> on, or RefuseRevive
//
// Lengths are canvas units and times are seconds.
class GameLogic : public MonoSingleton<GameLogic> {
 public:
  static constexpr int kLastEndlessLevel = 5;

  void Init() override;

  // The course of a round

  // The play scene has loaded: resets the round and opens its windows. Raises no `OnStageChange`.
  void GameStart();
  // Opens the play field and the round screen. During a match's search, the search window calls it.
  void OpenPlayWindows();
  // The start tile was touched: the lead-in runs, and then the music.
  void OnGamePlay();
  // The last life is gone: offers a revive on the missed tile.
  void Death();
  // Sets the tiles and the music going after a revive: from this song time, or else from where they stopped.
  void ResumeAfterRevive(std::optional<float> songTime);
  // The song is cleared: gives three stars and ends the round, once the music has rung on for this long.
  void WinAfter(float seconds);
  // The last tile has passed. Does nothing unless a round is under way.
  void OnGameEnding(bool isWin);
  // Ends a round whose last life is not won back.
  void RefuseRevive();
  // Gives the round up, with nothing stored or paid.
  void Abandon();
  // Plays the song again from its lead-in.
  void RestartSong();
  // Closes the play windows and opens the result window, as the last gold tile does.
  void ShowResult();

  // Writes the round's results to the player's records.
  void StoreData();
  // Grants the star milestones that have been reached, and lists them in `RecordDataMgr::GetRewardDict`.
  void CheckGetReward();

  // Each setter raises its event.
  GameStage Stage() const { return stage_; }
  void SetStage(GameStage stage);
  GameMode GetGameMode() const { return gameMode_; }
  void SetGameMode(GameMode mode);
  int EndlessNowLevel() const { return endlessNowLevel_; }
  void SetEndlessNowLevel(int level);

  // The fall

  // Units a second.
  float MoveSpeed() const;
  // How far the song has moved on in this frame; 0 unless the stage is GamePlaying. A tile falls by
  // FallStep() * MoveSpeed() in its `Update`, and not by the frame's duration: so it stays with the music
  // through stalls, pauses and a sound card that runs fast.
  float FallStep() const { return fallStep_; }
  // The song time that the field shows. It is negative in the lead-in, and runs on after the music has ended.
  double FieldTime() const { return fieldTime_; }
  // Where the bottom of a note's tile is at a field time.
  float HeightOf(const NoteData& note, double fieldTime) const;
  // How long before its note's time a tile is made.
  float CreatTimeOffset() const;
  // The extra height of hit areas in the inner and the outer lanes, for the time that a touch takes to
  // arrive.
  float OffsetForDelayMid() const;
  float OffsetForDelayEdge() const;

  // The lead-in clock, which runs from 0 to `blankTime`; there the music starts.
  float FakeTime() const { return fakeTime_; }
  bool IsLeadInOver() const { return fakeTime_ >= blankTime; }
  // The speed-up prop has yet to make its jump, and no tile is made.
  bool IsSpeedingUp() const { return untilJump_.has_value(); }

  // The touch line's height before the player has moved it.
  float lineBasePos = 0;
  float blankTime = 0;
  // The next note of the chart to get its tile; -1 after the last.
  int createNoteIndex = 0;
  // What is left of the revive offer's count-down.
  float reviveTime = 0;
  bool isSpeedUpEnd = false;

  // Raised by the start tile and by a match's count-down; the round screen answers with `OnGamePlay`.
  Event<> OnGameStart;
  // With whether the round was won.
  Event<bool> OnGameFinish;
  Event<GameStage> OnStageChange;
  Event<GameMode> OnGameModeChanged;
  Event<int> OnEndlessLevelUp;
  // Raised by a tile: a touch is accepted; a tap is pressed or a hold released, with the pixel of the press.
  Event<> OnTouchItem;
  Event<PathItem&, Vec2> OnItemClick;
  // Raised by the field: 1 for a perfect hit, 0 for a great one; the style has changed; the line has moved.
  Event<int> ItemClickResult;
  Event<> OnBgChaned;
  Event<> OnLineChanged;
  Event<FieldStretch> OnFieldStretched;
  // Raised by the in-round shop with the background picture that the player has picked.
  Event<TexturePtr> OnDIYBgChanged;

 protected:
  void Update() override;

 private:
  void FollowCanvas();
  void RunLeadIn(float seconds);
  double HeardTime() const;
  float Progress() const;
  void BeginSpeedUp();
  void JumpAhead();
  void OfferRevive();
  Routine RaiseVolume();
  Routine LoseMatch();
  Routine AfterEnding();
  Routine ReportFinish();

  GameStage stage_ = GameStage::GameEnding;
  GameMode gameMode_ = GameMode::normal;
  int endlessNowLevel_ = 0;
  float fakeTime_ = 0;
  double fieldTime_ = 0;
  float fallStep_ = 0;
  // The player's timing calibration as a length, read once a round.
  float calibration_ = 0;
  // The height of the canvas for which the tiles stand.
  float fieldHeight_ = 0;
  std::optional<float> untilJump_;
  std::optional<float> untilWin_;
};

}  // namespace lanefall::inline play
