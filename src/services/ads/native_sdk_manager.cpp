#include "services/ads/native_sdk_manager.h"

#include <algorithm>

#include "core/en_us.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/util/strings.h"
#include "engine/base/log.h"
#include "platform/native_ad_bridge.h"
#include "services/ads/ad_units.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "services/revenue/ad_revenue.h"
#include "ui/window/window.h"
#include "ui/window/window_manager.h"

namespace lanefall::inline services {
namespace {

std::string WordFor(NativeType type) {
  constexpr const char* kWords[] = {"native", "adv", "adi"};
  return kWords[static_cast<int>(type)];
}

MaxPriceData* FindUnit(std::vector<MaxPriceData>& entries, std::string_view unit) {
  const auto entry = std::ranges::find(entries, unit, &MaxPriceData::adUnitId);
  return entry == entries.end() ? nullptr : &*entry;
}

bool MediationMayRace() {
  return Strings::Upper(RecordDataMgr::Instance().GetRecordDataStr(RecordKey::kCountryCodeByIp)) == "RU" ||
         ConfigValue(ConfigEntry::kNativeOnlyPriceRace) == 0;
}

}  // namespace

std::string TopWindowName() {
  const IWindow* window = WindowManager::ActiveWindow();
  return window ? TypeName(typeid(*window)) : "";
}

NativeSDKManager::NativeSDKManager()
    : mediation_{
          {AdMaxType::Interstitial_android}, {AdMaxType::Reward_Android}, {AdMaxType::Reward_Android1}} {
  for (const char* unit : kNativeUnits) slots_.push_back({.adUnitId = unit, .native = true});
}

void NativeSDKManager::InitMax() {
  NativeAdBridge& bridge = Shared<NativeAdBridge>();
  bridge.onMessage.Bind(this, &NativeSDKManager::OnBridgeMessage);
  bridge.initMaxNativeAd();
  for (const MaxPriceData& slot : slots_) {
    if (slot.IsNullPrice()) RequestPriceAd(slot);
  }
}

void NativeSDKManager::RequestPriceAd(const MaxPriceData& slot) {
  SdkMgr::SendShuShuEvent("native_request", {{"ad_unit_id", slot.adUnitId}});
  Shared<NativeAdBridge>().loadNativeAd(slot.adUnitId);
}

void NativeSDKManager::SetMaxPrice(std::string_view adUnitId, double revenue) {
  if (MaxPriceData* entry = FindUnit(mediation_, adUnitId)) entry->price = EnUs::Number(revenue);
}

void NativeSDKManager::SetMaxClosed(std::string_view adUnitId) {
  if (MaxPriceData* entry = FindUnit(mediation_, adUnitId)) entry->ResetPrice();
}

bool NativeSDKManager::CanShowNative() const {
  return !std::ranges::all_of(slots_, &MaxPriceData::IsNullPrice);
}

const MaxPriceData* NativeSDKManager::NativeSDKPriceHigh(bool useInter, bool useReward) {
  raceType_ = useReward ? NativeType::adv : useInter ? NativeType::adi : NativeType::native;

  std::vector<const MaxPriceData*> entries;
  if (useInter) entries.push_back(&mediation_[0]);
  if (useReward) entries.insert(entries.end(), {&mediation_[2], &mediation_[1]});
  if (!MediationMayRace()) {
    if (!CanShowNative()) {
      const auto loaded = std::ranges::find_if_not(entries, &MaxPriceData::IsNullPrice);
      return loaded == entries.end() ? nullptr : *loaded;
    }
    entries.clear();
  }
  for (const MaxPriceData& slot : slots_) entries.push_back(&slot);

  const MaxPriceData* winner = Richest(entries);
  if (winner && winner->native) {
    SdkMgr::SendShuShuEvent("native_shouldshow", {{"position", WordFor(nativeType_)},
                                                  {"native_situation", NativeSituation()},
                                                  {"event_situation", TopWindowName()},
                                                  {"ad_unit_id", winner->adUnitId},
                                                  {"type", WordFor(nativeType_)},
                                                  {"ad_position", WordFor(raceType_)}});
  }
  if (winner) LogInfo("[NativeSDK] {} wins the race at {}", winner->adUnitId, winner->price);
  return winner;
}

std::string NativeSDKManager::NativeSituation() const {
  return nativeType_ == NativeType::native ? AdsManager::Instance().currentAdPosition
                                           : WordFor(nativeType_) + "native";
}

void NativeSDKManager::ShowNativeAd(const std::string& adUnitId, NativeType nativeType,
                                    std::function<void()> failCallback, std::function<void()> succCallback) {
  AdsManager& ads = AdsManager::Instance();
  if (ads.IsAdOnScreen()) return;
  showing_ = adUnitId;
  displayed_ = false;
  nativeType_ = nativeType;
  failCallback_ = std::move(failCallback);
  succCallback_ = std::move(succCallback);
  ads.BeginFullScreenAd();
  Shared<NativeAdBridge>().showAd(adUnitId, ConfigInt(ConfigEntry::kNativeAdShowArgument));
}

void NativeSDKManager::FinishShow(bool shown) {
  if (showing_.empty()) return;
  if (MaxPriceData* slot = FindUnit(slots_, std::exchange(showing_, {}))) {
    slot->ResetPrice();
    if (shown) RequestPriceAd(*slot);
  }
  AdsManager::Instance().EndFullScreenAd();
  const std::function<void()> callback = shown ? succCallback_ : failCallback_;
  if (callback) callback();
}

void NativeSDKManager::OnBridgeMessage(std::string_view callback, std::string_view text) {
  const Message fields = Strings::Split(text, '*');
  bool readable = true;
  if (callback == NativeAdBridge::kLoaded) readable = AdRequestLoadedCallBack(fields);
  if (callback == NativeAdBridge::kError) readable = AdRequestErrorCallBack(fields);
  if (callback == NativeAdBridge::kShown) readable = AdShowCallBack(fields);
  if (callback == NativeAdBridge::kClicked) readable = AdClickedCallBack(fields);
  if (callback == NativeAdBridge::kClosed) readable = AdCloseCallBack(fields);
  if (callback == NativeAdBridge::kRemoveAds) SdkMgr::SendShuShuEvent("adremove_click", {{"page", "native"}});
  if (!readable) LogWarning("[NativeSDK] Unreadable {}: '{}'", callback, text);
}

bool NativeSDKManager::AdRequestLoadedCallBack(const Message& fields) {
  if (fields.size() < 3 || !EnUs::ParseDouble(fields[0])) return false;
  SdkMgr::SendShuShuEvent("native_loaded", {{"ad_unit_id", fields[2]}});
  if (MaxPriceData* slot = FindUnit(slots_, fields[2])) slot->price = fields[0];
  return true;
}

// The slot is not asked for again. An error that names no unit may be that of the ad on its way to the
// screen.
bool NativeSDKManager::AdRequestErrorCallBack(const Message& fields) {
  MaxPriceData* slot = fields.empty() ? nullptr : FindUnit(slots_, fields[0]);
  if (slot) slot->ResetPrice();
  if (!displayed_ && (!slot || slot->adUnitId == showing_)) FinishShow(false);
  return slot != nullptr;
}

bool NativeSDKManager::AdShowCallBack(const Message& fields) {
  displayed_ = true;
  const auto revenue = fields.size() < 3 ? std::nullopt : EnUs::ParseDouble(fields[0]);
  if (!revenue) return false;
  UpdatePaidEvent(*revenue, "native", fields[1]);
  SdkMgr::SendShuShuEvent("native_show", {{"page", AdsManager::Instance().currentAdPosition},
                                          {"native_situation", NativeSituation()},
                                          {"event_situation", TopWindowName()},
                                          {"position", WordFor(nativeType_)},
                                          {"isNative", true},
                                          {"ad_unit_id", fields[2]},
                                          {"type", WordFor(nativeType_)},
                                          {"network", fields[1]}});
  return true;
}

bool NativeSDKManager::AdClickedCallBack(const Message& fields) {
  if (fields.size() < 3) return false;
  SdkMgr::SendShuShuEvent("native_click", {{"page", AdsManager::Instance().currentAdPosition},
                                           {"native_situation", NativeSituation()},
                                           {"position", WordFor(raceType_)},
                                           {"isNative", true},
                                           {"ad_unit_id", fields[2]},
                                           {"network", fields[1]}});
  return true;
}

// Only one ad can be on screen, so the close is that one's whatever the message says.
bool NativeSDKManager::AdCloseCallBack(const Message& fields) {
  FinishShow(true);
  return fields.size() >= 2;
}

}  // namespace lanefall::inline services
