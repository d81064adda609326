#include "screens/round/result/result_wnd_cell.h"

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/scene/fields.h"
#include "resources/audio_mgr.h"
#include "screens/round/result/result_wnd.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(ResultWndCell);

void ResultWndCell::PlaySong(const SongData& song) {
  // The click is reported under the song whose result it was made on.
  SdkMgr::SendButtonClick(Event_DataPage::result, AnalyticDataHelper::ButtonId_Play,
                          GameDataMgr::Instance().playSongData->SongId);
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  ResultWnd::LeaveForSong(song.SongId);
}

// A list that has sold a song is worth showing again, so it does not move on.
void ResultWndCell::EnterGame(const SongData& song) {
  RecordDataMgr& records = RecordDataMgr::Instance();
  records.SetRecordDataInt(RecordKey::kResultRecommendList, records.nowRecommendIndex);
  PlaySong(song);
}

}  // namespace lanefall::inline screens
