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

bool Refuse(const char* textKey, float seconds) {
  UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString(textKey), seconds);
  return false;
}

}  // namespace

bool StartMatch(int tier) {
  PKMgr& match = PKMgr::Instance();
  if (match.isPking) return false;
  if (!Shared<Device>().IsOnline()) return Refuse("internet_connecting_failed", kOfflineToastSeconds);
  if (MatchFee(tier) > RecordDataMgr::Instance().Game_Coin()) {
    GlobalFunc::OpenWnd<NoEnoughCoinWnd2>();
    return false;
  }
  const std::optional<int> songId = DrawMatchSong(tier);
  if (!songId) return Refuse("please_rematch", kNoSongToastSeconds);

  LevelManager::Instance().UnloadLoadedLevel();
  Shared<Screens>().Close(Screen::Result);
  Shared<Screens>().Close(Screen::MatchResult);
  match.CreateAIPlayer(MatchFee(tier), tier);
  match.StartPkMatch();
  LevelManager::Instance().LoadLevel(*songId);
  AudioMgr::Instance().PlayOverlappingFx(Sound::kCoinsSpent);
  return true;
}

void AcceptMatchOffer(int tier) {
  if (StartMatch(tier)) SdkMgr::SendShuShuEvent(Event_DataType::click_pkmatchbtn, {.pkLevel = tier});
}

}  // namespace lanefall::inline screens
