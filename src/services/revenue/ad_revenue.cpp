/*
 * Turns each paid impression into analytics events and running totals. The four handlers end in
 * `UpdatePaidEvent`, which refuses an invalid amount, sends the impression's events, and then adds
 * the amount to the player's revenue, the repeating marks and the milestones. They share
 * `addOnceRevenue`, a test amount that is read during that call; the interstitial and rewarded
 * handlers clear it, and must do so only afterwards.
 */
#include "services/revenue/ad_revenue.h"

#include "core/en_us.h"
#include "core/records/record_data_mgr.h"
#include "core/util/strings.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "platform/reporting.h"
#include "services/ads/mediation_adapter.h"
#include "services/analytics/event_relay.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline services {
namespace {

constexpr auto kValue = SecondAnalyticsClient::kValue;
constexpr auto kCurrency = SecondAnalyticsClient::kCurrency;
constexpr auto kDollars = "USD";
constexpr auto kOrganicChannel = "Organic";

// An impression, or a repeating total, this large is taken for an error.
constexpr double kImplausibleImpression = 10;
// Compared with a repeating total only when that total has reached its threshold.
constexpr double kImplausibleTotal = 4;
// The first few impressions of each format have events of their own.
constexpr int kNumberedImpressions = 5;

// These totals begin again whenever they reach their threshold.
struct RepeatingMark {
  const char* record;
  float threshold;
  const char* event;
  // Whether copies worth 80% and 90% of the total are sent ahead of the event itself.
  bool hasDiscountedTwins = false;
};
// Each mark fills at its own pace. Starting from 0, an impression of 0.03 reports the first mark
// and leaves 0.03 in the other two; a second one of 0.03 reports the first again and the second
// with 0.06, while the third holds 0.06.
constexpr RepeatingMark kRepeatingMarks[] = {
    {RecordKey::kTotalAdsRevenueFlag, 0.01f, "Total_Ads_Revenue_001", true},
    {RecordKey::kTotalAdsRevenueFlag1, 0.05f, "Revenue005"},
    {RecordKey::kTotalAdsRevenueFlag2, 0.1f, "Revenue01"}};

// Each of these is passed once in an installation's life. The name is that of the record and of the event.
struct Milestone {
  const char* name;
  float threshold;
};
constexpr Milestone kMilestones[] = {
    {"ad_revenue01", 0.1f}, {"ad_revenue015", 0.15f}, {"ad_revenue02", 0.2f}, {"ad_revenue025", 0.25f},
    {"ad_revenue03", 0.3f}, {"ad_revenue035", 0.35f}, {"ad_revenue04", 0.4f}, {"ad_revenue045", 0.45f},
    {"ad_revenue05", 0.5f}, {"ad_revenue055", 0.55f}, {"ad_revenue06", 0.6f}, {"ad_revenue065", 0.65f},
    {"ad_revenue07", 0.7f}, {"ad_revenue075", 0.75f}, {"ad_revenue08", 0.8f}, {"ad_revenue09", 0.9f},
    {"ad_revenue10", 1.0f}, {"ad_revenue11", 1.1f},   {"ad_revenue12", 1.2f}, {"ad_revenue13", 1.3f},
    {"ad_revenue14", 1.4f}, {"ad_revenue15", 1.5f}};

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }

// With neither an exponent nor the noise of binary fractions: "0.00005", "0.016".
std::string DecimalText(double amount) {
  std::string text = fmt::format("{:.12f}", amount);
  // The format always writes a decimal point, so the search finds at least that, and the zeros
  // before it are never cut: 0.016 goes from "0.016000000000" to "0.016", and 20 from
  // "20.000000000000" to "20." and then, below, to "20".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

// The record holds the number of the next event, and the event's name is the record's name with
// that number appended. After the fifth event it stays at 6, so later impressions return without
// writing.
void NumberImpression(const char* counter) {
  const int number = Records().GetRecordDataInt(counter, 0, 1);
  if (number > kNumberedImpressions) return;
  SdkMgr::SendFireBaseEvent(counter + std::to_string(number));
  Records().SetRecordDataInt(counter, number + 1);
}

void SendImpression(double revenue, const std::string& adFormat, const std::string& networkName) {
  // The factor scales only the reported value, so one impression can go out under several names at
  // 1, 5 and 10 times its revenue. The totals are not affected by it.
  const auto toSecondService = [revenue](std::string_view event, double factor = 1) {
    UMengHelper::LogEvent(event, {{kValue, revenue * factor}, {kCurrency, kDollars}});
  };
  const EventData forAttribution{{"af_revenue", DecimalText(revenue)}, {"af_currency", kDollars}};

  // Meant for the installs that the one recorded ad network brought; an organic install's channel is the
  // attribution's own word for it, in whatever case the attribution writes it.
  const std::string channel = Records().GetRecordDataStr(RecordKey::kAfChannelName);
  // An empty channel means none is recorded, and counts as neither organic nor attributed. This
  // event precedes the check for an implausible amount, so that check does not hold it back.
  if (!channel.empty() && !Strings::EqualIgnoringCase(channel, kOrganicChannel)) {
    constexpr auto kAttributed = "ad_impression_revenue_googleadwords_int";
    toSecondService(kAttributed);
    SdkMgr::SendEventAppsFlyer(kAttributed, forAttribution);
  }
  // The test amount counts towards the limit, but the error event carries the ad's own revenue.
  // Returning ends only the events of this impression: `UpdatePaidEvent` still adds the amount to
  // the totals.
  if (revenue + Records().addOnceRevenue >= kImplausibleImpression)
    return SdkMgr::SendShuShuEvent("impression_error", {{kValue, EnUs::Number(revenue)}});

  constexpr auto kImpression = "Ad_Impression_Revenue";
  toSecondService(kImpression);
  toSecondService("Ad_Impression_Revenue_5", 5);
  toSecondService("Ad_Impression_Revenue_10", 10);
  toSecondService("ad_impression");
  SdkMgr::SendEventAppsFlyer(kImpression, forAttribution);
  SdkMgr::SendShuShuEvent(kImpression, {{kCurrency, kDollars},
                                        {"ad_type", adFormat},
                                        {"network", networkName},
                                        {kValue, DecimalText(revenue)}});
}

// The second service gets the network's properties with the first twin only.
void SendDiscountedTwins(const std::string& event, double total) {
  // Takes a share of the total, not of the last impression: a total of 0.02 gives "0.016" for the
  // first twin and "0.018" for the second.
  const auto discounted = [total](double share) {
    return EventData{{kCurrency, kDollars}, {kValue, DecimalText(total * share)}};
  };
  SdkMgr::SendShuShuEvent(event + "_08", discounted(0.8));
  SdkMgr::SendFireBaseEvent(event + "_08", SdkMgr::WithCommonProperties(discounted(0.8)));
  SdkMgr::SendFireBaseEvent(event + "_09", discounted(0.9));
  SdkMgr::SendShuShuEvent(event + "_09", discounted(0.9));
}

void AddTo(const RepeatingMark& mark, double amount) {
  // The new total is stored before anything is sent, and what exceeds the threshold is dropped,
  // not carried over. With a threshold of 0.01, a stored 0.008 and an amount of 0.005 report 0.013
  // and leave 0. One call reports a mark once at most, however many times over the amount would
  // fill it.
  const double total = Records().GetRevenue(mark.record) + amount;
  Records().SetRevenue(mark.record, total < mark.threshold ? total : 0);
  if (total < mark.threshold) return;
  // The record is already back at 0 here, so one implausible total costs this mark its event but
  // does not spoil the next round.
  if (total >= kImplausibleTotal) return SdkMgr::SendShuShuEvent("tachi_error", {{kValue, total}});

  if (mark.hasDiscountedTwins) SendDiscountedTwins(mark.event, total);
  ReportRevenueMark(mark.event, total);
}

// Unlike a repeating mark, the total goes on growing after the event; the separate flag record is
// what prevents a second one. A single large impression can pass several milestones: a first one
// of 0.22 sends those for 0.1, 0.15 and 0.2.
void AddTo(const Milestone& milestone, double amount) {
  const double total = Records().GetRevenue(milestone.name) + amount;
  Records().SetRevenue(milestone.name, total);
  const std::string flag = std::string(milestone.name) + "flag";
  if (total < milestone.threshold || Records().GetRecordDataInt(flag) != 0) return;
  SdkMgr::SendToAll(milestone.name, {{kCurrency, kDollars}});
  Records().SetRecordDataInt(flag, 1);
}

}  // namespace

void OnInterstitialPaidEvent(const AdInfo& ad) {
  NumberImpression(RecordKey::kInterstitialNumber);
  const std::string alias = AdMax::AliasOf(ad.adUnitId);
  SdkMgr::SendShuShuEvent(Event_DataType::ads_show_success,
                          AnalyticDataHelper::adData().GetPostData().Set("ad_unit_id", alias));
  SdkMgr::SendShuShuEvent(Event_DataType::adi_show, {{"network", ad.networkName}, {"ad_unit_id", alias}});
  UpdatePaidEvent(ad.revenue, std::string(NameOf(ad.format)), ad.networkName);
  // Must follow `UpdatePaidEvent`, which still adds this amount to the totals.
  Records().addOnceRevenue = 0;
}

void OnRewardAdPaidEvent(const AdInfo& ad) {
  NumberImpression(RecordKey::kRewardedNumber);
  const std::string alias = AdMax::AliasOf(ad.adUnitId);
  SdkMgr::SendShuShuEvent(Event_DataType::adv_show, {{"network", ad.networkName}, {"ad_unit_id", alias}});
  SdkMgr::SendShuShuEvent(Event_DataType::ads_show_success,
                          AnalyticDataHelper::adData().GetPostData().Set("ad_unit_id", alias));
  UpdatePaidEvent(ad.revenue, std::string(NameOf(ad.format)), ad.networkName);
  Records().addOnceRevenue = 0;
}

void OnBannerAdPaidEvent(const AdInfo& ad) {
  UpdatePaidEvent(ad.revenue, std::string(NameOf(ad.format)), ad.networkName);
}

void OnOpenAdPaidEvent(const AdInfo& ad) {
  UpdatePaidEvent(ad.revenue, std::string(NameOf(ad.format)), ad.networkName);
}

void UpdatePaidEvent(double revenue, const std::string& adFormat, const std::string& networkName) {
  // Written as a negation because any comparison with NaN is false: `revenue < 0` would let NaN
  // through, and it would then stay in every total it was added to.
  if (!(revenue >= 0))
    return LogWarning("[Impression] A {} impression of {} with the revenue {} is refused", adFormat,
                      networkName, revenue);
  // Lives until the function returns, so the writes to the player's revenue, the marks and the
  // milestones all fall within one transaction.
  const Preferences::Transaction together(Shared<Preferences>());
  // The debug panel's test amounts count in the totals, but not in the impression.
  const double counted = revenue + Records().addAdRevenue + Records().addOnceRevenue;
  Records().SetPlayerRevenue(Records().PlayerRevenue() + counted);
  // Gets the bare revenue, while the marks and milestones below get `counted`.
  SendImpression(revenue, adFormat, networkName);
  LogInfo("[Impression] Report Revenue_001: {}", revenue);
  for (const RepeatingMark& mark : kRepeatingMarks) AddTo(mark, counted);
  for (const Milestone& milestone : kMilestones) AddTo(milestone, counted);
  LogInfo("Revenue{}____{}", revenue, Shared<AdMediation>().CountryCode());
}

void ReportRevenueMark(const std::string& event, double amount) {
  SdkMgr::SendToAll(event, {{kCurrency, kDollars}, {kValue, amount}});
}

}  // namespace lanefall::inline services
