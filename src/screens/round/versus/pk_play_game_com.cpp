#include "screens/round/versus/pk_play_game_com.h"

#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tweens.h"
#include "play/round/game_logic.h"
#include "play/versus/pk_mgr.h"
#include "resources/audio_mgr.h"
#include "screens/round/prepare/guide_wnd.h"
#include "screens/round/versus/match_labels.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr int kCountFrom = 3;
constexpr float kCountSeconds = 1;

constexpr auto kCryImage = "img_cry";
constexpr Color kOutGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kOutShake = 14, kOutShakeSeconds = 0.5f;

// Both start the bar with these points, or the first hit would throw it to one end.
constexpr float kBarBallast = 20;

}  // namespace

LANEFALL_COMPONENT(PkPlayGameCom);

void PkPlayGameCom::OnCreate() {
  const Node& panel = GetNode();
  score1_ = panel.Get<Text>("Score1");
  score2_ = panel.Get<Text>("Score2");
  flag1_ = panel.Get("Flag1");
  flag2_ = panel.Get("Flag2");
  share_ = panel.Get("Race/Share");
  GameDataMgr::Instance().OnScoreChanged.Bind(this, &PkPlayGameCom::OnScoreChanged);
  Refresh();
}

void PkPlayGameCom::Refresh() {
  const Node& panel = GetNode();
  const PKMgr::AIPlayer& opponent = PKMgr::Instance().player;
  ShowHead(panel.Get("HeadGroup1/Head"), PKMgr::OwnHeadIcon());
  ShowHead(panel.Get("HeadGroup2/Head"), opponent.headIcon);
  SetPlainText(panel.Get<Text>("AiName"), opponent.name);
  SetPlainText(panel.Get<Text>("SongName"), GameDataMgr::Instance().playSongData->Name);
}

void PkPlayGameCom::OnEnable() {
  PKMgr::Instance().TakeFee();
  ShowScores(GameDataMgr::Instance().Score());
  if (GameLogic::Instance().Stage() == GameStage::WaitPlaying) StartRoutine(ClockGo());
}

Routine PkPlayGameCom::ClockGo() {
  Node& clock = GetNode().Get("Clock");
  for (Node* count : clock.Get("Counts").Children()) count->SetActive(false);
  // A guide may open with the round, and the only life must not be lost behind it.
  co_await NextFrame();
  co_await Until([] { return !GuideWnd::Exist(); });

  for (int left = kCountFrom; left >= 0; --left) {
    Node& count = *clock.Get("Counts").Children()[left];
    count.SetActive(true);
    AudioMgr::Instance().PlaySoundFx(left > 0 ? Sound::kCountDown : Sound::kMatchStart);
    co_await Seconds(kCountSeconds);
    count.SetActive(false);
  }
  clock.SetActive(false);
  GameLogic::Instance().OnGameStart();
}

// The opponent plays one note for each of the player's hits. Once the player has missed, it plays no more:
// a player who dropped out first has lost, whatever the opponent's plan held next.
void PkPlayGameCom::OnScoreChanged(int score) {
  PKMgr& match = PKMgr::Instance();
  if (GameLogic::Instance().Stage() != GameStage::GamePlaying) return ShowScores(score);
  if (match.GetPkScore() == kOpponentDies && !std::exchange(aiIsDeath_, true)) {
    match.isWin = true;
    ShowOpponentOut();
  }
  ShowScores(score);
}

void PkPlayGameCom::ShowScores(int score) {
  const int aiScore = PKMgr::Instance().totalScore;
  score1_->SetNumber(score);
  score2_->SetNumber(aiScore);
  flag1_->SetActive(score > aiScore);
  flag2_->SetActive(aiScore > score);
  share_->SetAnchors({0, 0}, {(score + kBarBallast) / (score + aiScore + 2 * kBarBallast), 1});
}

void PkPlayGameCom::ShowOpponentOut() {
  Node& group = GetNode().Get("HeadGroup2");
  ShowHead(group.Get("Head"), kCryImage);
  group.Require<Image>().SetColor(kOutGrey);
  score2_->SetColor(kOutGrey);
  TweenShake(group, kOutShake, kOutShakeSeconds);
  GetNode().Get("OpponentOut").SetActive(true);
}

}  // namespace lanefall::inline screens
