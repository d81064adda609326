/*
 * Reads the two shake values from a scene's fields into the component's public members.
 */
#include "core/util/editor_data.h"

#include "engine/scene/fields.h"

namespace lanefall::inline core {

LANEFALL_COMPONENT(EditorData);

void EditorData::Configure(Fields& fields) {
  fields.Read("shakeDur", shakeDur);
  fields.Read("shakeStr", shakeStr);
}

}  // namespace lanefall::inline core
