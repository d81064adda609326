/*
 * Settles the match on opening, then on the first activation fills both sides and asks for an
 * interstitial. The outcome is announced at once if none is coming, otherwise when it closes; from
 * there a win runs the coin flight and a loss lets the opponent's score climb on. Nearly
 * everything is read from PKMgr, whose isWin picks the sides, flags, sound and routine, so Settle
 * has to come before any drawing. OnOpen must also have run before Refresh, which uses the
 * resource bar made there.
 */
#include "screens/round/versus/pk_result_wnd.h"

#include <array>

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tweens.h"
#include "play/feedback/click_effect_handler.h"
#include "play/level/level_manager.h"
#include "play/ports.h"
#include "play/versus/match_tiers.h"
#include "play/versus/pk_mgr.h"
#include "resources/audio_mgr.h"
#include "screens/round/result/result_wnd_cell.h"
#include "screens/round/versus/match_labels.h"
#include "screens/round/versus/start_match.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_resource_bar.h"
#include "ui/text/localization_text.h"
#include "ui/window/ui_handler.h"

namespace lanefall::inline screens {
namespace {

constexpr float kLongStaySeconds = 20;

constexpr float kPrizeDelay = 1.25f;
constexpr int kPrizeCoins = 10;
constexpr float kCoinScale = 1.7f;
constexpr Vec2 kCoinScatter{120, 100};
constexpr float kFastestFlight = 0.5f, kSlowestFlight = 1;

// The opponent who has won is seen to play on for a while.
constexpr int kNotesPlayedOn = 4;
constexpr float kNoteSeconds = 1;
constexpr std::array kPlayedOnPoints{2, 4};

PKMgr& Match() { return PKMgr::Instance(); }
// player.reward holds the fee, not the prize: the next-match button shows it as a cost, and
// PrizeForFee turns it into what the winner gets.
int Prize() { return PrizeForFee(Match().player.reward); }
int Coins() { return RecordDataMgr::Instance().Game_Coin(); }

void ShowScore(const Node& side, int score) { ShowFigure(side.Get("score"), "score", std::to_string(score)); }

// Clones the model ten times beside it, each up to 120 units to the side and 100 up or down, and
// sends the clones to the target in 0.5 to 1 second each. The differing times make them arrive one
// by one. A landed coin is hidden, not destroyed, and the callback holds a reference to it, so the
// clone has to outlive its flight.
void FlyCoins(const Node& model, Vec2 target) {
  Random& scatter = Shared<Random>();
  for (int i = 0; i < kPrizeCoins; ++i) {
    Node& coin = model.Clone(model.Parent());
    const Vec2 offset{scatter.Range(-kCoinScatter.x, kCoinScatter.x),
                      scatter.Range(-kCoinScatter.y, kCoinScatter.y)};
    coin.SetAnchoredPosition(model.AnchoredPosition() + offset);
    coin.SetScale(model.Scale() * kCoinScale);
    TweenWorldMove(coin, target, scatter.Range(kFastestFlight, kSlowestFlight))
        .SetEase(Ease::Linear)
        .OnComplete([&coin] { coin.SetActive(false); });
  }
}

}  // namespace

void PkResultWnd::OnOpen(const WindowArg&) {
  ClickEffectHandler::SetShowClickEffect(true);
  const GameDataMgr& round = GameDataMgr::Instance();
  SdkMgr::SendShuShuEvent(Event_DataType::page_show,
                          {.page = Event_DataPage::pkresult, .songId = round.playSongData->SongId});
  AudioMgr::Instance().StopBGMMusic();
  Match().Settle(round.Score());
  SdkMgr::SendShuShuEvent(
      Event_DataType::show_pkresult,
      {.pkLevel = Match().player.pkLevel, .pkSum = true, .winRate = true, .pkResult = true});

  InitCom();
  // A native ad on the way back is only for a player who has stayed 20 seconds; leaving sooner
  // shows none.
  DelayedCall(this, kLongStaySeconds, [this] { showNativeAd_ = true; });
}

void PkResultWnd::InitCom() {
  resBar_ = &AddItem<UIResourceBar>(mWndObject.Get(), 1);
  Get<Button>("BottomA/NextButton").onClick.Bind(this, &PkResultWnd::OnNextButtonClick);
  Get<Button>("BottomA/BackButton").onClick.Bind(this, &PkResultWnd::OnBackButtonClick);
}

// It is activated again whenever a window above it is hidden, and that is no new result.
void PkResultWnd::OnActive() {
  Window::OnActive();
  banner_.Show();
  if (std::exchange(filled_, true)) return;
  Refresh();
  AdsManager::Instance().OnAdiClosed.Bind(this, &PkResultWnd::OnAdiClosedEvent);
  adiReady_ = RequestResultInterstitial();
  // While adiReady_ is set, the announcement is left to OnAdiClosedEvent. That clears the flag as
  // it reads it, so a later close cannot announce a second time.
  if (!adiReady_) Announce();
}

// Bg1 is the winner's side and Bg2 the loser's, so the player and the opponent change places with
// the outcome. With 500 coins after a prize of 180, the counter starts at 320 and goes to 500 when
// the coins land.
void PkResultWnd::Refresh() {
  const bool won = Match().isWin;
  ShowPlayer(Get(won ? "Bg1" : "Bg2"));
  ShowOpponent(Get(won ? "Bg2" : "Bg1"));
  Get<Text>("WinFlag/reward").SetText(fmt::format("+{}", Prize()));
  Get<Text>("NextButton/Face/Coin").SetText(fmt::format("-{}", Match().player.reward));
  Get<ResultWndCell>("ResultWndItem/Cell").Co_Init(*GameDataMgr::Instance().playSongData);
  // The prize is paid already; the counter gets it when the coins land.
  if (won) resBar_->OnCoinUpdate(Coins() - Prize());
}

void PkResultWnd::ShowPlayer(const Node& side) {
  side.Get("head1").SetActive(true);
  side.Get("kuang").SetActive(true);
  ShowHead(side.Get("head3"), PKMgr::OwnHeadIcon());
  SetLocalizedText(side.Get<Text>("name"), "you");
  ShowScore(side, GameDataMgr::Instance().Score());
}

void PkResultWnd::ShowOpponent(const Node& side) {
  side.Get("head2").SetActive(true);
  ShowHead(side.Get("head3"), Match().player.headIcon);
  SetPlainText(side.Get<Text>("name"), Match().player.name);
  ShowScore(side, Match().totalScore);
}

void PkResultWnd::OnAdiClosedEvent() {
  if (std::exchange(adiReady_, false)) Announce();
}

void PkResultWnd::Announce() {
  const bool won = Match().isWin;
  Get(won ? "TopAnr/Win" : "TopAnr/Fail").SetActive(true);
  Get(won ? "Bg1/WinFlag" : "Bg1/AiFlag").SetActive(true);
  // Lit whoever won, since the loser is in Bg2 either way.
  Get("Bg2/DefeatFlag").SetActive(true);
  Get("TopAnr/1015").SetActive(won);
  AudioMgr::Instance().PlayOverlappingFx(won ? Sound::kWon : Sound::kLost);
  StartRoutine(won ? ResultWndAction() : ShowFailAni());
}

// Waiting for the slowest flight means that no coin is still in the air when the counter moves,
// 1.25 + 1 = 2.25 seconds after the announcement.
Routine PkResultWnd::ResultWndAction() {
  co_await Seconds(kPrizeDelay);
  FlyCoins(Get("WinFlag/icon"), resBar_->coinTextImage->WorldPosition());
  co_await Seconds(kSlowestFlight);
  resBar_->OnCoinUpdate(Coins());
}

// Runs on a loss, when Bg1 is the opponent's. Four notes, a second apart, add 2 or 4 points each,
// so a score of 40 ends between 48 and 56. Only the local copy grows; the settled totalScore stays
// as it was. The flag goes out one second after the last note.
Routine PkResultWnd::ShowFailAni() {
  int score = Match().totalScore;
  for (int note = 0; note < kNotesPlayedOn; ++note) {
    co_await Seconds(kNoteSeconds);
    score += Shared<Random>().Pick(kPlayedOnPoints);
    ShowScore(Get("Bg1"), score);
  }
  co_await Seconds(kNoteSeconds);
  Get("Bg1/AiFlag").SetActive(false);
}

// StartMatch closes this window itself once its checks have passed, so after a refusal the result
// is still there.
void PkResultWnd::OnNextButtonClick() { StartMatch(Match().player.pkLevel, MatchOffer::NextMatch); }

// The window is gone before this returns, so a second tap has nothing to land on.
void PkResultWnd::OnBackButtonClick() {
  if (showNativeAd_) GlobalFunc::ShowNativeAd("resultstay");
  UIHandler::Instance().resultToMain = true;
  LevelManager::Instance().UnloadLoadedLevel();
  Close();
  Shared<Screens>().Open(Screen::Home);
  AudioMgr::Instance().PlaySoundFx(Sound::kBack);
}

}  // namespace lanefall::inline screens
