#pragma once

#include "core/global_func.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "journeys/journey.h"

namespace lanefall {

// A journey through result windows. No ad fills and the gift has been given, unless the test says otherwise.
class ResultJourney : public Journey {
 protected:
  ResultJourney() { settings.ads = AdsSetting::Empty; }

  static RecordDataMgr& Records() { return RecordDataMgr::Instance(); }
  static GameDataMgr& Round() { return GameDataMgr::Instance(); }
  static int SongId() { return Round().playSongData->SongId; }
  static bool IsLocked(int songId) {
    return GlobalFunc::IsSongLocked(*SongDataManager::Instance().GetItem(songId));
  }
  static std::vector<NoteData> ShortChart() { return {TapNote(2, 300), TapNote(3, 700)}; }

  // A player on the second day who has three stars on the first song, so that it brings no gold rain.
  void StartAsRegular() {
    using namespace RecordKey;
    for (const char* flag : {kUserType, kGiveFreeSkin, kIsGoRateUs}) Save().SetInt(flag, 1);
    Save().SetString(kFirstLoginDay, "6/1/2026 12:00:00 AM");
    Save().SetInt(RecordStore::GetKey(kSongStarList, kFirstSong), 3);
    StartAtHome();
  }

  // Has the bot win the round that is loading or waiting.
  void Win() {
    WaitForRound();
    Game().Play(drive::Driver::kPatience);
    WaitFor("ResultWnd");
  }

  // Lets the result settle, and answers the coins that it shows. They must be what the balance has grown by.
  int ShownCoins(int balanceBefore) {
    Step(1.5);
    const int shown =
        std::stoi(TextOf("ResultWnd/ScrollRect/Viewport/Content/TopA/IpadRoot/Card/Coins/Reward"));
    EXPECT_EQ(Records().Game_Coin(), balanceBefore + shown);
    EXPECT_EQ(TextOf("TopA/UIResourceBar/Res1/CoinText"), std::to_string(balanceBefore + shown));
    return shown;
  }

  void CloseAd() {
    Tap("HouseAd/Close");
    Step(0.5);
  }
};

}  // namespace lanefall
