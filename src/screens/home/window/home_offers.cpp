/*
 * Decides what the home window offers unasked, from counters in the records. Taking an offer also
 * counts it, so `TakeOfferAfterResult` should be called only when the offer will be shown.
 */
#include "screens/home/window/home_offers.h"

#include "core/records/record_data_mgr.h"
#include "engine/storage/preferences.h"

namespace lanefall::inline screens {
namespace {

using namespace RecordKey;

constexpr double kDaySeconds = 24 * 60 * 60;
constexpr int kBoxOffersADay = 2;
constexpr int kGoodRoundsBeforeRating = 2;
constexpr int kRatePromptsADay = 2;

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }

std::optional<double> SecondsSinceFirstLogin() { return Records().SecondsSinceFirstLaunch(); }

// `startsAt` is the value to begin with on a day that has none yet, so a counter can also run
// down: 2 with an amount of -1 stores 1.
void AddForToday(std::string_view key, int amount, int startsAt = 0) {
  Records().SetRecordDataForDayInt(key, Records().GetRecordDataForDayInt(key, startsAt) + amount);
}

bool IsBoxDue() {
  // Without a known first login the time counts as 0 and no box is offered. At 23 hours, 82800
  // seconds, it is still too early.
  return Records().GetRecordDataForDayInt(kDailyBlindBoxPopCount) < kBoxOffersADay &&
         SecondsSinceFirstLogin().value_or(0) >= kDaySeconds;
}

bool IsRatingDue() {
  return Records().GetRecordDataInt(kStartGameForRateCount) >= 1 &&
         Records().GetRecordDataInt(kIsGoRateUs) == 0 &&
         Records().GetRecordDataForDayInt(kStartGameGetFullStarCount) >= kGoodRoundsBeforeRating;
}

}  // namespace

HomeOffer TakeOfferAfterResult() {
  // The box goes first. A rating that is due at the same time is not counted, so it stays due for
  // a later return.
  if (IsBoxDue()) {
    AddForToday(kDailyBlindBoxPopCount, 1);
    return HomeOffer::BlindBox;
  }
  if (!IsRatingDue()) return HomeOffer::None;
  const Preferences::Transaction together(Shared<Preferences>());
  // With 0 here `IsRatingDue` stays false until the counter is raised again.
  Records().SetRecordDataInt(kStartGameForRateCount, 0);
  AddForToday(kRateTodayCount, -1, kRatePromptsADay);
  return HomeOffer::RateUs;
}

// An unknown first login counts as a full day here, so the button shows, whereas `IsBoxDue` then
// offers nothing.
bool ShowsBlindBoxButton() { return SecondsSinceFirstLogin().value_or(kDaySeconds) >= kDaySeconds; }

}  // namespace lanefall::inline screens
