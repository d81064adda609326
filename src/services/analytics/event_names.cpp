/*
 * Gives the declared name of an event or a page, through switches generated from the lists; an
 * unlisted number gives an empty text.
 */
#include "services/analytics/event_names.h"

namespace lanefall::inline services {

#define LANEFALL_NAME(name, value) \
  case value:                      \
    return #name;

std::string ToString(Event_DataType type) {
  switch (static_cast<int>(type)) { LANEFALL_EVENTS(LANEFALL_NAME) }
  return {};
}

std::string ToString(Event_DataPage page) {
  switch (static_cast<int>(page)) { LANEFALL_PAGES(LANEFALL_NAME) }
  return {};
}

}  // namespace lanefall::inline services
