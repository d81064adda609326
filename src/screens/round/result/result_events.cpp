/*
 * Moves a player's stored counts on by one result and sends the analytics events for it.
 * CountResult reads the old values before it writes, so that a result is not taken for a repeat of
 * itself.
 */
#include "screens/round/result/result_events.h"

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/storage/preferences.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline screens {
namespace {

constexpr int kNumberedResults = 5;

}  // namespace

void CountResult(const SongData& song) {
  RecordDataMgr& records = RecordDataMgr::Instance();
  const int number = records.GetRecordDataInt(RecordKey::kPlayNumber, 0, 1);
  const bool firstOfSong = records.GetRecordDataInt(RecordKey::kPlayList, song.SongId) == 0;
  // The stored number is this result's own. Number 5 can still be reported and 6 is saved for the
  // next, which cannot. A repeated song sends nothing but uses up its number all the same.
  if (number <= kNumberedResults && firstOfSong && !song.isDiy) {
    SdkMgr::SendFireBaseEvent(RecordKey::kPlayNumber + std::to_string(number));
  }

  const Preferences::Transaction together(Shared<Preferences>());
  records.SetRecordDataInt(RecordKey::kPlayNumber, number + 1);
  records.SetRecordDataInt(RecordKey::kPlayList, 1, song.SongId);
  records.SetGamePlayStatisticsCount(records.GamePlayStatisticsCount() + 1);
}

void ReportResultShown(const SongData& song) {
  SdkMgr::SendShuShuEvent(Event_DataType::page_show, {.page = Event_DataPage::result, .songId = song.SongId});
  SdkMgr::SendShuShuEvent(Event_DataType::click_coinblock, {{"blocksum", GameDataMgr::Instance().GoldNum()},
                                                            {AnalyticDataHelper::SongName, song.Name},
                                                            {AnalyticDataHelper::SongId, song.SongId}});
}

}  // namespace lanefall::inline screens
