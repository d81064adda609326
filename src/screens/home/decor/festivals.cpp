/*
 * Shows or hides festival decorations and counts down to 7 January. ImportantFestivals decides
 * when its node is enabled, from the festival chosen at launch and the region; ChristmasClock
 * rewrites its text as long as it runs.
 */
#include "screens/home/decor/festivals.h"

#include <fmt/format.h>

#include "core/records/record_data_mgr.h"
#include "core/time/calendar.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(ImportantFestivals);
LANEFALL_COMPONENT(ChristmasClock);

void ImportantFestivals::Configure(Fields& fields) {
  using enum FestivalsType;
  for (const auto& [name, value] : {std::pair{"type", &type_}, std::pair{"type2", &type2_}}) {
    fields.Choice(name, *value, {{"none", None}, {"christmas", Christmas}, {"carnival", KuangHuan}});
  }
  fields.Read("showNotInIp", showNotInIp_);
}

void ImportantFestivals::OnEnable() {
  // One match is enough to stay visible. With both fields left at the default they ask the same
  // question twice.
  if (!Holds(type_) && !Holds(type2_)) SetActive(false);
}

bool ImportantFestivals::Holds(FestivalsType festival) const {
  // In the Arabic region the launch festival is ignored for all but the carnival, so "none" also
  // gets the showNotInIp answer there.
  if (festival != FestivalsType::KuangHuan && RecordDataMgr::Instance().IsInArabicRegion())
    return showNotInIp_;
  return festival == Launch::Instance().festivalsType;
}

std::string ChristmasCountDown(LocalTime now) {
  using namespace std::chrono;
  const year thisYear = year_month_day(floor<days>(now)).year();
  local_days end(thisYear / January / 7);
  // From midnight on 7 January the target is next year's, so the rest is never zero or negative.
  if (end <= now) end = local_days((thisYear + years(1)) / January / 7);
  const days wholeDays = floor<days>(end - now);
  // Part hours are dropped. 24 December 19:00 gives "13D05H", 6 January 19:00 gives "05H" and 6
  // January 23:30 gives "00H".
  const hours hoursLeft = floor<hours>(end - now - wholeDays);
  if (wholeDays.count() == 0) return fmt::format("{:02}H", hoursLeft.count());
  return fmt::format("{:02}D{:02}H", wholeDays.count(), hoursLeft.count());
}

Routine ChristmasClock::Run() {
  for (;;) {
    GetNode().Require<Text>().SetText(ChristmasCountDown(LocalNow()));
    co_await RealSeconds(1);
  }
}

}  // namespace lanefall::inline screens
