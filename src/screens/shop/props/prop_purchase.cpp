/*
 * Joins a coin purchase with its reports and sound, and leaves it to the caller to tell the player
 * of a failure.
 */
#include "screens/shop/props/prop_purchase.h"

#include "economy/props/props_mgr.h"
#include "resources/audio_mgr.h"
#include "resources/sounds.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline screens {

bool BuyPropPack(const PropData& prop, const PageName& page) {
  // Comes first, so a refused purchase sends no event and plays no sound.
  if (!PropsMgr::Instance().BuyPack(prop)) return false;
  SdkMgr::SendShuShuEvent(Event_DataType::click_toolcoinbtn, {.page = page, .tool = prop.Id});
  SdkMgr::SendShuShuEvent(Event_DataType::addtool_success,
                          {.page = page, .tool = prop.Id, .cost = EventCost::coin});
  AudioMgr::Instance().PlayOverlappingFx(Sound::kCoinsSpent);
  return true;
}

}  // namespace lanefall::inline screens
