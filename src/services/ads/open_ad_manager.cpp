#include "services/ads/open_ad_manager.h"

#include "core/time/calendar.h"
#include "services/ads/ad_records.h"
#include "services/ads/ads_manager.h"
#include "services/ports.h"

namespace lanefall::inline services {
namespace {

// After a trip that the game caused, a short absence is probably more of the same errand.
constexpr double kAbsenceAfterOwnTrip = 10;

}  // namespace

bool OpenAdManager::CanShowOpenAd() const {
  const GameStage stage = CurrentStage();
  return HasPlayedFirstRound() && stage != GameStage::GamePlaying && stage != GameStage::GoldDown;
}

void OpenAdManager::OnApplicationPause(bool paused) {
  if (paused) {
    lastDateTime = LocalNow();
    resumeCanShow = !pauseOnOther;
    if (pauseOnOther) intervalTime = kAbsenceAfterOwnTrip;
  } else if (resumeCanShow && SecondsBetween(lastDateTime, LocalNow()) >= intervalTime) {
    AdsManager::Instance().adn->ShowOpenAd();
    intervalTime = 0;
  }
  pauseOnOther = false;
}

}  // namespace lanefall::inline services
