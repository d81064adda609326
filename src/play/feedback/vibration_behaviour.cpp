/*
 * Counts a list of frame delays down together and buzzes when one runs out.
 */
#include "play/feedback/vibration_behaviour.h"

#include "engine/scene/fields.h"
#include "play/feedback/vibration.h"

namespace lanefall::inline play {
namespace {

constexpr int kBuzzMilliseconds = 15;

}  // namespace

LANEFALL_COMPONENT(VibrationBehaviour);

void VibrationBehaviour::Configure(Fields& fields) { fields.Read("countList", countList); }

void VibrationBehaviour::LateUpdate() {
  // The delays run side by side: 1, 3, 3 buzzes in the first frame and once in the third, since
  // entries that end together share a buzz.
  for (int& frames : countList) --frames;
  if (std::erase_if(countList, [](int frames) { return frames <= 0; }) > 0)
    Vibration::Vibrate(kBuzzMilliseconds);
}

}  // namespace lanefall::inline play
