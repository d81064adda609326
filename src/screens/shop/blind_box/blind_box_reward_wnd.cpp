#include "screens/shop/blind_box/blind_box_reward_wnd.h"

#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "economy/songs/recommendation.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "resources/audio_mgr.h"
#include "screens/round/result/result_wnd.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/text/localization_text.h"
#include "ui/window/ui_handler.h"

namespace lanefall::inline screens {

void BlindBoxRewardWnd::OnOpen(const WindowArg&) {
  SetLocalizedText(Get<Text>("About"), "blind_box_prize", ConfigInt(ConfigEntry::kDoubleCoinMinutes));
  Get<Button>("GetBtn").onClick.Bind(this, &BlindBoxRewardWnd::OnGetBtnClick);
}

// With no song to start, the result stays, so that the player is not left on an empty screen.
void BlindBoxRewardWnd::OnGetBtnClick() {
  Close();
  if (const SongData* song = FirstOpenSong()) ResultWnd::LeaveForSong(song->SongId);
  UIHandler::Instance().resultToMain = true;
  SdkMgr::SendShuShuEvent(Event_DataType::click_blindboxrewardbtn);
  AudioMgr::Instance().PlaySoundFx(Sound::kBack);
}

}  // namespace lanefall::inline screens
