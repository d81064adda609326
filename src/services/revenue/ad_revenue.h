#pragma once

#include <string>

#include "platform/ad_mediation.h"

// What each ad earned, and the marks that the running totals pass. Amounts are in dollars.
namespace lanefall::inline services {

// An impression of the mediation service: the events of its format, then `UpdatePaidEvent`.
void ReportImpression(const AdInfo& ad);

// Reports any impression to the three services, and adds it to today's revenue and to the cumulative records.
void UpdatePaidEvent(double revenue, const std::string& adFormat, const std::string& networkName);

// Tells the three services that a sum of money has reached the mark that `event` names.
void ReportRevenueMark(const std::string& event, double amount);

}  // namespace lanefall::inline services
