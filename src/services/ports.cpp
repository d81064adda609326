/*
 * Looks the stage source up anew on each call, so one registered late still counts.
 */
#include "services/ports.h"

#include "engine/base/registry.h"
#include "resources/ports.h"

namespace lanefall::inline services {

GameStage CurrentStage() {
  StageSource* source = FindShared<StageSource>();
  return source ? source->Stage() : GameStage::WaitPlaying;
}

}  // namespace lanefall::inline services
