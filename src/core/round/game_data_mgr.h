#pragma once

#include <deque>
#include <vector>

#include "core/round/game_stage.h"
#include "core/singleton.h"
#include "core/tables/note_data.h"
#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

// The queue only holds the tiles; the play floor alone looks inside them.
namespace lanefall::inline play {
class PathItem;
}

namespace lanefall::inline core {

struct ChangeData;
struct ClickEffectData;
struct SceneData;
struct SkinData;
struct SongData;

// The tiles that one pass of the spawner made.
using TileRow = std::vector<Ref<PathItem>>;

// The state of the round being played. The level loader sets what is played, `Init` resets the counters, the
// tiles write them, and they stay readable for the result window until the next round.
class GameDataMgr : public Singleton<GameDataMgr> {
 public:
  static constexpr int kMostStars = 3;

  // Resets the round to one life and nothing earned.
  void Init() override;

  // The base lives and those of the extra-life prop in use.
  int Hp() const { return hp_ + EffectHp(); }
  int EffectHp() const;
  // A loss is taken from the prop first, and a gain goes to the base lives. A negative total is ignored.
  void SetHp(int total);

  int Combo() const { return combo_; }
  void SetCombo(int combo);
  int Score() const { return score_; }
  void SetScore(int score);
  int GameStar() const { return gameStar_; }
  void SetGameStar(int stars);
  // Gold tiles caught in the gold rain.
  int GoldNum() const { return goldNum_; }
  void SetGoldNum(int count);
  // The style that the play field is in; null before the first round.
  ChangeData* GetChangeData() const { return changeData_; }
  void SetChangeData(ChangeData* style);
  bool InTryEffect() const { return inTryEffect_; }
  void SetInTryEffect(bool trying);

  // Why the coins count double: 1 for the blind box's period, 2 for the prop, 0 when they do not.
  int IsDoubleGold() const;
  bool IsReviveShield() const { return false; }

  // What is played. Table rows last as long as the game; so must the row of an imported song.
  SongData* playSongData = nullptr;
  SceneData* sceneData = nullptr;
  SkinData* skinData = nullptr;
  ClickEffectData* clickData = nullptr;
  std::vector<NoteData> songNoteData;
  // The song being previewed, and the one whose audio is loading.
  const SongData* tryListenSongData = nullptr;
  int loadingSongId = 0;

  // The rows on the field, oldest first. Only the front one is judged.
  std::deque<TileRow> ItemQueue;
  float touchLinePos = 0;
  // How much of the song has been played, 0 to 1.
  float gameProcess = 0;
  int largsetCombo = 0;
  int perfectCount = 0;
  int greatCount = 0;
  // The round beat the best score; it earned the song's third star for the first time.
  bool newScore = false;
  bool isFirstTStar = false;
  // What the round was paid for at its end, before doubling, and `IsDoubleGold` at that moment.
  int earnedCoins = 0;
  int earnedDoubleGold = 0;
  // An interstitial has been shown in this round.
  bool isShowAdi = false;
  // The gold rain has begun; it has made its last tile.
  bool StartGoldItem = false;
  bool IsGoldCreateEnd = false;
  LocalTime getReviveShieldTime{};
  PerformanceLevel pLevel = PerformanceLevel::High;

  Event<int> OnHpChanged;
  Event<int> OnComboChanged;
  Event<int> OnScoreChanged;
  Event<int> OnGetStarChanged;
  Event<int> OnGoldChanged;
  // With the new style's id.
  Event<int> OnChangeDataChanged;
  Event<> OnTryEffect;
  // The last life is gone. `OnDeath` follows, and is for `GameLogic` to start the revive offer.
  Event<> OnGameOver;
  Event<> OnDeath;
  // The tiles raise this with the point at which to show a hit's result.
  Event<Vec2> ShowClickResult;

 private:
  int hp_ = 0;
  int combo_ = 0;
  int score_ = 0;
  int gameStar_ = 0;
  int goldNum_ = 0;
  ChangeData* changeData_ = nullptr;
  bool inTryEffect_ = false;
};

}  // namespace lanefall::inline core
