/*
 * Keeps the native slots filled and picks the best-priced ad among them and the mediation's units.
 * Requests go out through the bridge, and its answers come back as text to `OnBridgeMessage`,
 * which routes them to the handlers that fill or clear slot prices. A race gathers the priced
 * entries and returns the first after sorting; a native winner can then be passed to
 * `ShowNativeAd`. That show ends in `FinishShow`, on an error or a close, which empties the slot,
 * gives the screen back and runs the matching callback.
 */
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
  // Indexed by the enum's value, so the words must stay in the order in which `NativeType`
  // declares its members.
  constexpr const char* kWords[] = {"native", "adv", "adi"};
  return kWords[static_cast<int>(type)];
}

void SetPriceOf(MaxPriceData& entry, const AdInfo& ad) {
  // The number is stored as text, the form in which the bridge delivers native prices, so that
  // `CompareTo` can parse both kinds alike.
  if (ad.adUnitId == entry.adUnitId) entry.Price = EnUs::Number(ad.revenue);
}

void ClearPriceOf(MaxPriceData& entry, const AdInfo& ad) {
  if (ad.adUnitId == entry.adUnitId) entry.ResetPrice();
}

}  // namespace

bool NativeSDKManager::CheckRuByIp() {
  // Upper-casing lets a stored "ru" match too. Elsewhere a configuration value of 0 lets the
  // mediation's ads in.
  return Strings::Upper(RecordDataMgr::Instance().GetRecordDataStr(RecordKey::kCountryCodeByIp)) == "RU" ||
         ConfigValue(ConfigEntry::kNativeOnlyPriceRace) == 0;
}

std::string TopWindowName() {
  const IWindow* window = WindowManager::ActiveWindow();
  return window ? TypeName(typeid(*window)) : "";
}

NativeSDKManager::NativeSDKManager()
    : MaxInterPrice{.adUnitId = AdMaxType::Interstitial_android, .Flag = "MaxInter"},
      MaxRewardPrice{.adUnitId = AdMaxType::Reward_Android, .Flag = "MaxReward"},
      MaxRewardPrice2{.adUnitId = AdMaxType::Reward_Android1, .Flag = "MaxReward2"} {
  // The index counts from 0 and the flag from 1: `kNativeUnits[0]` belongs to "Native1".
  for (int slot = 0; MaxPriceData * entry : NativePrices()) {
    *entry = {.adUnitId = kNativeUnits[slot], .Native = true, .Flag = fmt::format("Native{}", slot + 1)};
    ++slot;
  }
}

// The position in this array is the slot number less one. `RequestPriceAd` and `FinishShow` count
// on that, and the const overload must keep the same order.
std::array<MaxPriceData*, 10> NativeSDKManager::NativePrices() {
  return {&NativePrice_1, &NativePrice_2, &NativePrice_3, &NativePrice_4, &NativePrice_5,
          &NativePrice_6, &NativePrice_7, &NativePrice_8, &NativePrice_9, &NativePrice_10};
}

std::array<const MaxPriceData*, 10> NativeSDKManager::NativePrices() const {
  return {&NativePrice_1, &NativePrice_2, &NativePrice_3, &NativePrice_4, &NativePrice_5,
          &NativePrice_6, &NativePrice_7, &NativePrice_8, &NativePrice_9, &NativePrice_10};
}

MaxPriceData* NativeSDKManager::SlotOf(std::string_view adUnitId) {
  for (MaxPriceData* slot : NativePrices()) {
    if (slot->adUnitId == adUnitId) return slot;
  }
  return nullptr;
}

void NativeSDKManager::InitMax() {
  NativeAdBridge& bridge = Shared<NativeAdBridge>();
  // Bound before the bridge starts and before the first requests, so that no answer arrives
  // without a handler.
  bridge.onMessage.Bind(this, &NativeSDKManager::OnBridgeMessage);
  bridge.initMaxNativeAd();
  cacheNativeVideo();
}

void NativeSDKManager::cacheNativeVideo() {
  for (int slot = 1; const MaxPriceData* entry : NativePrices()) {
    if (entry->IsNullPrice()) RequestPriceAd(slot);
    ++slot;
  }
}

void NativeSDKManager::RequestPriceAd(int slot) {
  // `at` throws for a slot outside 1 to 10 instead of reading past the array.
  const std::string& unit = NativePrices().at(slot - 1)->adUnitId;
  SdkMgr::SendShuShuEvent("native_request", {{"ad_unit_id", unit}});
  Shared<NativeAdBridge>().loadNativeAd(unit);
}

void NativeSDKManager::SetMaxInterPrice(const AdInfo& ad) { SetPriceOf(MaxInterPrice, ad); }

void NativeSDKManager::SetMaxInterClosed(const AdInfo& ad) { ClearPriceOf(MaxInterPrice, ad); }

void NativeSDKManager::SetMaxRewardPrice(const AdInfo& ad) { SetPriceOf(MaxRewardPrice, ad); }

void NativeSDKManager::SetMaxRewardClosed(const AdInfo& ad) { ClearPriceOf(MaxRewardPrice, ad); }

void NativeSDKManager::SetMaxRewardPrice2(const AdInfo& ad) { SetPriceOf(MaxRewardPrice2, ad); }

void NativeSDKManager::SetMaxReward2Closed(const AdInfo& ad) { ClearPriceOf(MaxRewardPrice2, ad); }

bool NativeSDKManager::CanShowNative() const {
  // One priced slot is enough.
  return !std::ranges::all_of(NativePrices(), &MaxPriceData::IsNullPrice);
}

// Rewarded unit 2 goes before unit 1, as the fall-back prefers it.
const MaxPriceData* NativeSDKManager::NativeSDKPriceHigh(bool useInter, bool useReward,
                                                         std::optional<NativeType> showAs) {
  // Both flags are stored even if the race ends without a winner, since `RaceType` describes the
  // last race from them.
  m_useNativeInsteadAdv = useReward;
  m_useOnlyNative = !useInter && !useReward;
  ComparePrice.clear();
  std::vector<const MaxPriceData*> mediation;
  if (useInter) mediation.push_back(&MaxInterPrice);
  if (useReward) mediation.insert(mediation.end(), {&MaxRewardPrice2, &MaxRewardPrice});
  if (!CheckRuByIp() && !CanShowNative()) {
    // No prices are compared here: the first loaded entry wins, so unit 2 at 0.01 goes before unit
    // 1 at 0.05. `ComparePrice` stays empty.
    const auto loaded = std::ranges::find_if_not(mediation, &MaxPriceData::IsNullPrice);
    return loaded == mediation.end() ? nullptr : *loaded;
  }
  if (CheckRuByIp()) {
    for (const MaxPriceData* entry : mediation) {
      if (!entry->IsNullPrice()) ComparePrice.push_back(entry);
    }
  }
  for (const MaxPriceData* slot : NativePrices()) {
    if (!slot->IsNullPrice()) ComparePrice.push_back(slot);
  }
  if (ComparePrice.empty()) return nullptr;
  // Stability settles ties by the order of insertion: mediation first, then the lower slot. With
  // the interstitial at 0.02 and slots 3 and 7 both at 0.05, slot 3 wins.
  std::ranges::stable_sort(ComparePrice,
                           [](const MaxPriceData* a, const MaxPriceData* b) { return a->CompareTo(b) < 0; });

  const MaxPriceData* winner = ComparePrice.front();
  if (winner->Native) {
    // `showAs` changes the reported type but not `ad_position`: the idle ad's race, with both
    // arguments false, reports "adi" and "native".
    const NativeType type = showAs.value_or(RaceType());
    SdkMgr::SendShuShuEvent("native_shouldshow", {{"position", WordFor(type)},
                                                  {"native_situation", NativeSituation(type)},
                                                  {"event_situation", TopWindowName()},
                                                  {"ad_unit_id", winner->adUnitId},
                                                  {"type", WordFor(type)},
                                                  {"ad_position", WordFor(RaceType())}});
  }
  LogInfo("[NativeSDK] {} ({}) wins the race at {}", winner->Flag, winner->adUnitId, winner->Price);
  return winner;
}

NativeType NativeSDKManager::RaceType() const {
  // The order of the tests matters: a race with both the interstitial and the rewarded units
  // counts as `adv`.
  return m_useOnlyNative ? NativeType::native : m_useNativeInsteadAdv ? NativeType::adv : NativeType::adi;
}

std::string NativeSDKManager::NativeSituation(NativeType type) const {
  // In place of another ad this gives "advnative" or "adinative"; otherwise it is the ad position
  // at the time of the call.
  return type == NativeType::native ? AdsManager::Instance().currentAdPosition : WordFor(type) + "native";
}

void NativeSDKManager::ShowNativeAd(const std::string& adUnitId, NativeType nativeType,
                                    std::function<void()> failCallback, std::function<void()> succCallback) {
  AdsManager& ads = AdsManager::Instance();
  // Neither callback runs on this return, so a caller must not wait for one.
  if (ads.IsAdOnScreen()) return;
  showing_ = adUnitId;
  IsShow = false;
  nativeType_ = nativeType;
  // A copy, so that the later show and click events keep this page even if the current position
  // changes meanwhile.
  page_ = ads.currentAdPosition;
  failCallback_ = std::move(failCallback);
  SuccCallback = std::move(succCallback);
  // All the state above is in place before the bridge is called, as its answers read it.
  // `FinishShow` makes the matching `EndFullScreenAd` call.
  ads.BeginFullScreenAd();
  Shared<NativeAdBridge>().showAd(adUnitId, ConfigInt(ConfigEntry::kNativeAdShowArgument));
}

void NativeSDKManager::FinishShow(bool shown) {
  // A second close or a late error finds `showing_` empty and stops here, so one show cannot run
  // its callbacks twice.
  if (showing_.empty()) return;
  IsShow = false;
  m_useNativeInsteadAdv = false;
  const auto slots = NativePrices();
  if (MaxPriceData* slot = SlotOf(std::exchange(showing_, {}))) {
    slot->ResetPrice();
    // The search gives an index from 0, hence the 1 added. After a failure the slot stays empty
    // and is not requested here.
    if (shown) RequestPriceAd(static_cast<int>(std::ranges::find(slots, slot) - slots.begin()) + 1);
  }
  AdsManager::Instance().EndFullScreenAd();
  // Copied, because the callback may itself start another native ad, which would overwrite the
  // member while it runs. The screen is released first, or that ad could be refused.
  const std::function<void()> callback = shown ? SuccCallback : failCallback_;
  if (callback) callback();
}

void NativeSDKManager::OnBridgeMessage(std::string_view callback, std::string_view text) {
  // Fields are separated by asterisks: a loaded message such as "0.012*net*unit" gives the price
  // in field 0 and the unit in field 2.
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
  // The text is kept as it came, once it is known to parse. A unit that belongs to no slot is
  // still reported, but stores no price.
  if (MaxPriceData* slot = SlotOf(fields[2])) slot->Price = fields[0];
  return true;
}

// The slot is not asked for again. An error that names no unit may be that of the ad on its way to the
// screen.
bool NativeSDKManager::AdRequestErrorCallBack(const Message& fields) {
  MaxPriceData* slot = fields.empty() ? nullptr : SlotOf(fields[0]);
  if (slot) slot->ResetPrice();
  // An error for another slot leaves the pending show alone, and once the ad is on screen no error
  // ends it. With nothing pending, `FinishShow` returns at once.
  if (!IsShow && (!slot || slot->adUnitId == showing_)) FinishShow(false);
  return slot != nullptr;
}

bool NativeSDKManager::AdShowCallBack(const Message& fields) {
  // Set before the fields are checked: even if the message is unreadable the ad is up, and a later
  // error must not end it as a failed show.
  IsShow = true;
  const auto revenue = fields.size() < 3 ? std::nullopt : EnUs::ParseDouble(fields[0]);
  if (!revenue) return false;
  UpdatePaidEvent(*revenue, "native", fields[1]);
  SdkMgr::SendShuShuEvent("native_show", {{"page", page_},
                                          {"native_situation", NativeSituation(nativeType_)},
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
  SdkMgr::SendShuShuEvent("native_click", {{"page", page_},
                                           {"native_situation", NativeSituation(nativeType_)},
                                           {"position", WordFor(RaceType())},
                                           {"isNative", true},
                                           {"ad_unit_id", fields[2]},
                                           {"network", fields[1]}});
  return true;
}

// Only one ad can be on screen, so the close is that one's whatever the message says.
bool NativeSDKManager::AdCloseCallBack(const Message& fields) {
  // Runs before the size check, which decides just whether the message is logged as unreadable;
  // otherwise a malformed close would leave the screen held.
  FinishShow(true);
  return fields.size() >= 2;
}

}  // namespace lanefall::inline services
