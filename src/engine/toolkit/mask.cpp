/*
 * Registers the two clipping components and lets templates set whether the mask's own graphic
 * shows.
 */
#include "engine/toolkit/mask.h"

#include "engine/scene/fields.h"

namespace lanefall::inline engine {

LANEFALL_COMPONENT(RectMask);
LANEFALL_COMPONENT(Mask);

void Mask::Configure(Fields& fields) { fields.Read("show", showGraphic); }

}  // namespace lanefall::inline engine
