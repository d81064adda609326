/*
 * Picks the offsets for the round's skin by its id.
 */
#include "play/tile/skin_offsets.h"

#include "core/round/game_data_mgr.h"
#include "core/tables/skin_data.h"

namespace lanefall::inline play {
namespace {

constexpr int kTallPusherSkin = 4014, kBluntFillSkin = 4015;

}  // namespace

SkinOffsets CurrentSkinOffsets() {
  const SkinData* skin = GameDataMgr::Instance().skinData;
  // Without a skin the id is 0, which gets the defaults.
  const int id = skin ? skin->SkinId : 0;
  // Fields not named keep their defaults, so `effectSetback` stays 23 here.
  if (id == kTallPusherSkin) return {.pushEffectDrop = 52, .pushGuide = 120};
  if (id == kBluntFillSkin) return {.effectSetback = 0};
  return {};
}

}  // namespace lanefall::inline play
