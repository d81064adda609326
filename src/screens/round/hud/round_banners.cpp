/*
 * Shows a flash when a normal round is won and, in the other modes, a short banner naming the next
 * round. Both hang on events of `GameLogic`, bound once on creation.
 */
#include "screens/round/hud/round_banners.h"

#include "core/time/game_clock.h"
#include "engine/scene/fields.h"
#include "play/round/game_logic.h"
#include "play/versus/pk_mgr.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr auto kWinFlash = "EndGroup";
constexpr auto kRoundBanner = "1038";
constexpr float kRoundBannerSeconds = 2;

}  // namespace

LANEFALL_COMPONENT(RoundBanners);

void RoundBanners::OnCreate() {
  GameLogic::Instance().OnGameFinish.Bind(this, &RoundBanners::OnGameEnding);
  GameLogic::Instance().OnStageChange.Bind(this, &RoundBanners::OnGameStageChange);
}

void RoundBanners::OnGameEnding(bool isWin) {
  if (GameLogic::Instance().GetGameMode() == GameMode::normal) {
    // A lost round switches the flash off, in case it was still showing.
    GetNode().Get(kWinFlash).SetActive(isWin);
  } else if (!PKMgr::Instance().isWin) {
    AnnounceNextRound();
  }
}

void RoundBanners::OnGameStageChange(GameStage stage) {
  // The flash stays up until this stage begins.
  if (stage == GameStage::GoldDown) GetNode().Get(kWinFlash).SetActive(false);
}

// Levels count from 0, and this one is the level just cleared.
void RoundBanners::AnnounceNextRound() {
  // Clearing level 0 announces round 2: one step to the next level, and one because players count
  // from 1.
  const int nextRound = GameLogic::Instance().EndlessNowLevel() + 2;
  Node& banner = GetNode().Get(kRoundBanner);
  banner.SetActive(true);
  banner.Get<LocalizationText>("Text").SetKey("round", {std::to_string(nextRound)});
  GameClock::Instance().CreateClock(&banner, kRoundBannerSeconds, 1, [&banner] { banner.SetActive(false); });
}

}  // namespace lanefall::inline screens
