/*
 * Turns an ad's analytics fields into event data for different reports, sending enums as their
 * integer values.
 */
#include "services/analytics/ad_analtic_data.h"

#include "services/analytics/analytic_data_helper.h"

namespace lanefall::inline services {

namespace {

using Key = AnalyticDataHelper;

}  // namespace

EventData AdAnalticData::GetPostData(std::string_view errorCode) const {
  EventData data{{Key::Page, page.text},
                 {Key::EventSituation, static_cast<int>(event_situation)},
                 {Key::AdsType, static_cast<int>(ads_type)}};
  // Without an error code the key is left out, not sent empty.
  if (!errorCode.empty()) data.Set(Key::FailReason, std::string(errorCode));
  return data;
}

EventData AdAnalticData::GetPostDataWithItem() const {
  return {{Key::Page, page.text},
          {Key::EventSituation, static_cast<int>(event_situation)},
          {Key::ItemId, item_id}};
}

std::optional<EventData> AdAnalticData::GetUmengPostData() const {
  // An empty word means no event data at all, so callers must test the result; an empty type is
  // still sent.
  if (adPosition.word.empty()) return std::nullopt;
  return EventData{{"ad_position", std::string(adPosition.word)},
                   {"ad_position_type", std::string(adPosition.type)}};
}

}  // namespace lanefall::inline services
