/*
 * Turns a permission state into text, as for the journal; a value outside the enum also reads
 * "ShouldAsk".
 */
#include "platform/permissions.h"

namespace lanefall::inline platform {

std::string_view NameOf(PermissionState state) {
  switch (state) {
    case PermissionState::Denied:
      return "Denied";
    case PermissionState::Granted:
      return "Granted";
    case PermissionState::ShouldAsk:
      break;
  }
  return "ShouldAsk";
}

}  // namespace lanefall::inline platform
