/*
 * Loads songs that succeed, fail, are cancelled or are tried offline, and checks which window the
 * player ends up in. Failures are made by changing the song's row in the table or the local
 * network once the game runs. They are started by the fixture's Load, which does not wait for a
 * round as LoadSong does.
 */
#include "core/records/record_keys.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "journeys/journey.h"
#include "platform/local/local_platform.h"
#include "play/level/level_manager.h"

namespace lanefall {
namespace {

constexpr int kSongToDownload = 1004;

class LevelJourney : public Journey {
 protected:
  // A reference to the row itself, so a change made through it holds for the loads that follow.
  static SongData& Song(int id) { return *SongDataManager::Instance().GetItem(id); }
  static void Load(int songId) { LevelManager::Instance().LoadLevel(songId); }

  void ExpectToComeHome() {
    WaitUntil([&] { return Shown("MainWnd"); }, 10);
    EXPECT_FALSE(Shown("LoadingWnd"));
    EXPECT_FALSE(Shown("PlayingWnd"));
  }
};

TEST_F(LevelJourney, ANewPlayerGoesStraightIntoTheFirstSong) {
  WaitUntil([&] {
    // Checked at each step of the wait, so the home window may not appear even briefly on the way.
    EXPECT_FALSE(Shown("MainWnd"));
    return Shown("PlayingWnd");
  });
  EXPECT_EQ(GameDataMgr::Instance().playSongData->SongId, kFirstSong);
  EXPECT_EQ(Stage(), GameStage::WaitPlaying);
}

TEST_F(LevelJourney, AnAlbumsSongDownloadsAndRemembersItsAlbum) {
  LoadSong(2001);
  EXPECT_NE(LevelManager::Instance().albumId, 0);
  EXPECT_FALSE(Shown("MainWnd"));
}

TEST_F(LevelJourney, AnUnknownSongOrSceneReturnsHome) {
  StartAtHome();
  // As after any round, when a load could no longer be cancelled.
  LevelManager::Instance().startGame = true;
  Load(424242);
  ExpectToComeHome();

  // The song is known this time, and its scene is what cannot be found.
  Song(kFirstSong).Scene = {9};
  Load(kFirstSong);
  ExpectToComeHome();
}

TEST_F(LevelJourney, AFailedDownloadSaysSoAndReturnsHome) {
  StartAtHome();
  Song(kSongToDownload).Note = "no-such-chart";
  Load(kSongToDownload);
  EXPECT_THAT(TextOf("Toast"), testing::HasSubstr("Download failed"));
  ExpectToComeHome();
  // A failed load must not stop the next one from working.
  LoadSong(kFirstSong);
}

TEST_F(LevelJourney, TheBackButtonCancelsALoad) {
  StartAtHome();
  Song(kSongToDownload).File = "no-such-song";
  Load(kSongToDownload);
  Tap("LoadingWnd/BGLoading/BackBtn");
  EXPECT_TRUE(Shown("MainWnd"));
  // Leaves time for the download to fail after the cancel, which must then go unreported.
  Step(3);
  EXPECT_FALSE(Shown("Toast"));
}

TEST_F(LevelJourney, OnlyTheFirstRunPlaysOffline) {
  StartAtHome();
  SetLocalNetwork(Reachability::None);
  LoadSong();

  Quit();
  // With an earlier first day on record this is no longer the first run, so the same offline load
  // leads home.
  Save().SetString(RecordKey::kFirstLoginDay, "6/1/2026 9:00:00 AM");
  StartAtHome();
  SetLocalNetwork(Reachability::None);
  Load(kFirstSong);
  ExpectToComeHome();
  SetLocalNetwork(Reachability::Wifi);
  LoadSong();
}

}  // namespace
}  // namespace lanefall
