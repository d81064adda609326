/*
 * Runs through the conditions for a match, and only when they all hold takes down the old level
 * and the result windows, sets up the opponent and loads the song. Each refusal returns before
 * anything is torn down, so the player stays on the screen that was tapped.
 */
#include "screens/round/versus/start_match.h"

#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "platform/device.h"
#include "play/level/level_manager.h"
#include "play/ports.h"
#include "play/versus/match_tiers.h"
#include "play/versus/pk_mgr.h"
#include "resources/audio_mgr.h"
#include "screens/home/shortfall/no_enough_coin_wnd2.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline screens {
namespace {

constexpr float kOfflineToastSeconds = 1;
constexpr float kNoSongToastSeconds = 2;

void Refuse(const char* textKey, float seconds) {
  UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString(textKey), seconds);
}

}  // namespace

void StartMatch(int tier, MatchOffer offer) {
  PKMgr& match = PKMgr::Instance();
  // A tap while a match is already on is dropped without a word.
  if (match.isPking) return;
  if (!Shared<Device>().IsOnline()) return Refuse("internet_connecting_failed", kOfflineToastSeconds);
  // Coins equal to the fee are enough: with a fee of 100, 100 coins pass and 99 open the shortfall
  // window.
  if (MatchFee(tier) > RecordDataMgr::Instance().Game_Coin()) {
    GlobalFunc::OpenWnd<NoEnoughCoinWnd2>();
    return;
  }
  if (offer == MatchOffer::ResultCard) AudioMgr::Instance().PlaySoundFx(Sound::kCoinsSpent);
  const std::optional<int> songId = DrawMatchSong(tier);
  if (!songId) return Refuse("please_rematch", kNoSongToastSeconds);

  LevelManager::Instance().UnloadLoadedLevel();
  Shared<Screens>().Close(Screen::Result);
  Shared<Screens>().Close(Screen::MatchResult);
  // The opponent is in place before the level loads, as the match screens read it from PKMgr.
  match.CreateAIPlayer(MatchFee(tier), tier);
  match.StartPkMatch();
  if (offer != MatchOffer::NextMatch)
    SdkMgr::SendShuShuEvent(Event_DataType::click_pkmatchbtn, {.pkLevel = tier});
  LevelManager::Instance().LoadLevel(*songId);
  if (offer != MatchOffer::ResultCard) AudioMgr::Instance().PlayOverlappingFx(Sound::kCoinsSpent);
}

}  // namespace lanefall::inline screens
