#pragma once

#include <string>

#include "platform/ad_mediation.h"

// What each ad earned, and the marks that the running totals pass. Amounts are in dollars.
namespace lanefall::inline services {

// The paid impressions of the mediation service. The first five interstitials and the first five rewarded ads
// of an installation are numbered; each of the four then goes to `UpdatePaidEvent`.
void OnInterstitialPaidEvent(const AdInfo& ad);
void OnRewardAdPaidEvent(const AdInfo& ad);
void OnBannerAdPaidEvent(const AdInfo& ad);
void OnOpenAdPaidEvent(const AdInfo& ad);

// Reports any impression to the three services, and adds it to today's revenue and to the cumulative records.
// A revenue below 0, or no number at all, is no impression: it is logged and counts nowhere.
void UpdatePaidEvent(double revenue, const std::string& adFormat, const std::string& networkName);

// Tells the three services that a sum of money has reached the mark that `event` names.
void ReportRevenueMark(const std::string& event, double amount);

}  // namespace lanefall::inline services
