/*
 * Finds a format's report name by its enum value, so the table must keep AdFormat's order.
 */
#include "platform/ad_mediation.h"

namespace lanefall::inline platform {

std::string_view NameOf(AdFormat format) {
  constexpr std::string_view kNames[] = {"REWARDED", "INTER", "BANNER", "APPOPEN", "native"};
  return kNames[static_cast<int>(format)];
}

}  // namespace lanefall::inline platform
