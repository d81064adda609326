/*
 * Counts the time since the last touch frame by frame and, once it is long enough, asks the native
 * ad manager for a winner and shows it. `ClockInit` must run first. `isInAd` then holds the clock
 * back until code elsewhere clears it.
 */
#include "services/ads/more_adi_mgr.h"

#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/time/calendar.h"
#include "engine/toolkit/input.h"
#include "services/ads/ads_manager.h"
#include "services/ads/native_sdk_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "services/ports.h"

namespace lanefall::inline services {
namespace {

bool IsInPlay(GameStage stage) {
  using enum GameStage;
  return stage == GamePlaying || stage == GameRevive || stage == GameRollback || stage == GoldDown ||
         stage == GoldToEndless;
}

// Unlike the screens' interstitials, the idle ad has the same gap in every country. A time ahead of the clock
// (set back since) counts as long past.
bool IsLastAdLongAgo() {
  // A stored time that yields no number of seconds also counts as long past.
  const auto since = SecondsSince(RecordDataMgr::Instance().GetRecordDataStr(RecordKey::kPrepareAdiTime));
  return !since || *since < 0 || *since > ConfigValue(ConfigEntry::kInterstitialGapSeconds);
}

}  // namespace

void MoreAdiMgr::ClockInit() {
  isInit = true;
  GetTouch();
}

void MoreAdiMgr::GetTouch() { LastTouchTime = Shared<Clock>().UnscaledTime(); }

void MoreAdiMgr::Update() {
  if (!isInit) return;
  const GameStage stage = CurrentStage();
  // The exchange stands outside the condition below, so `lastStage_` stays current even while
  // `isInAd` short-circuits it.
  const bool stageChanged = std::exchange(lastStage_, stage) != stage;
  if (isInAd || stageChanged || IsInPlay(stage) || Shared<Input>().AnyFinger() ||
      AdsManager::Instance().IsAdOnScreen()) {
    GetTouch();
  } else {
    NoTouch();
  }
}

void MoreAdiMgr::NoTouch() {
  if (Shared<Clock>().UnscaledTime() - LastTouchTime < touchGapCd) return;
  // Restarting the clock before the gap check spaces the tries: a refusal at 130 s means the next
  // at 160 s, not on the next frame.
  GetTouch();
  if (!IsLastAdLongAgo()) return;
  isInAd = true;
  ShowStayAdi();
}

void MoreAdiMgr::ShowStayAdi() {
  SdkMgr::SendShuShuEvent("should_show", {{"position", "native"}});
  NativeSDKManager& natives = NativeSDKManager::Instance();
  const MaxPriceData* winner = natives.NativeSDKPriceHigh(false, false, NativeType::adi);
  SdkMgr::SendShuShuEvent("native_fill", {{"is_fill", winner ? 1 : 0}, {"position", "adi"}});
  if (!winner) return SdkMgr::SendShuShuEvent("should_show", {{"position", "adi"}});
  // Set before the call, because `ShowNativeAd` copies it as the page of its events.
  AdsManager::Instance().currentAdPosition = "staynative";
  natives.ShowNativeAd(winner->adUnitId, NativeType::adi);
}

}  // namespace lanefall::inline services
