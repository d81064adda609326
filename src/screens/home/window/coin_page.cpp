#include "screens/home/window/coin_page.h"

#include "core/en_us.h"
#include "core/time/calendar.h"
#include "economy/coins/ad_coins.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/particles/particle_system.h"
#include "engine/toolkit/text.h"
#include "resources/audio_mgr.h"
#include "services/ads/ad_requests.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(CoinPage);

void CoinPage::OnCreate() {
  GetNode().Get<Button>("AddCoinBtn").onClick.Bind(this, &CoinPage::OnAddCoinBtnClick);
}

void CoinPage::OnEnable() {
  GetNode().Get<Text>("Amount").SetText(fmt::format("+{}", DailyAdCoins()));
  StartRoutine(FollowTheDay());
}

// The button comes back at midnight, even to a page that is open.
Routine CoinPage::FollowTheDay() {
  for (;;) {
    Refresh();
    co_await Seconds(1);
  }
}

void CoinPage::Refresh() {
  const bool taken = AreDailyAdCoinsTaken();
  GetNode().Get("AddCoinBtn").SetActive(!taken);
  GetNode().Get("TomorrowBtn").SetActive(taken);
}

namespace {

int DayOf(LocalTime time) {
  return static_cast<int>(std::chrono::floor<std::chrono::days>(time).time_since_epoch().count());
}

std::string DateOf(int day) {
  return EnUs::ShortDate(LocalTime(std::chrono::local_days(std::chrono::days(day))));
}

}  // namespace

// Each request carries its own day: a reward that comes after its ad was closed, when the player has asked
// again on the next day, still pays the day it was asked on.
void CoinPage::OnAddCoinBtnClick() {
  if (AreDailyAdCoinsTaken()) return;
  const int day = DayOf(LocalNow());
  // A reward for a day whose coins another ad has paid since gives nothing, and shows nothing either.
  const AdGrant coins = [day](const AdAnalticData&) {
    return GrantDailyAdCoins(DateOf(day)) ? Granted::Given : Granted::Nothing;
  };
  RequestRewardedAd({this, day, coins}, {.type = AdType::AddCoin,
                                         .page = Event_DataPage::insuffcient,
                                         .situation = AdSituation::DailyCoins,
                                         .position = UMengHelper::kDailyCoins,
                                         .reportClick = false});
}

void CoinPage::OnAdRewarded(bool, int) {
  Refresh();
  GetNode().Get<ParticleSystem>("Shower").Restart();
  AudioMgr::Instance().PlayOverlappingFx(Sound::kCoinsReceived);
}

}  // namespace lanefall::inline screens
