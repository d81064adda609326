/*
 * Keeps the rotation sensitivity in the shared Preferences, without a copy of its own.
 */
#include "core/constant_data.h"

#include "core/records/record_keys.h"
#include "engine/base/registry.h"
#include "engine/storage/preferences.h"

namespace lanefall::inline core::ConstantData {

// Gives 1.5 until a rate has been stored.
float RoateRate() { return Shared<Preferences>().GetFloat(RecordKey::kRotateSensitive, 1.5f); }
void SetRoateRate(float rate) { Shared<Preferences>().SetFloat(RecordKey::kRotateSensitive, rate); }

}  // namespace lanefall::inline core::ConstantData
