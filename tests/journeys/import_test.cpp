/*
 * Takes audio files from the device's music folder through the import search into a round, and
 * checks what the game then lists and stores for them. The fixture writes the files, opens the
 * import entry by touch and reads records back by the song's name, since a song's id comes from
 * DIYMgr::GetDIYSongId. Device settings are changed before the call that launches the game.
 * Several tests quit and start again on the same data folder, so what they read afterwards has
 * come from storage.
 */
#include "analysis/import/diy_mgr.h"
#include "engine/storage/files.h"
#include "engine/toolkit/input.h"
#include "engine/toolkit/recycling_list.h"
#include "journeys/result_journey.h"
#include "play/round/game_logic.h"
#include "play/tile/path_item.h"
#include "resources/audio_mgr.h"
#include "screens/home/import/diy_search_wnd.h"
#include "screens/home/search/categories.h"
#include "screens/home/window/main_wnd.h"
#include "support/mp3.h"
#include "support/song_files.h"

namespace lanefall {
namespace {

using testing::SizeIs;

class ImportJourney : public ResultJourney {
 protected:
  ImportJourney() { settings.device.music = temp.Path() / "music"; }

  void AddSong(const std::string& name) {
    // Encoded once and shared, so songs added this way differ in their path and not in their
    // sound.
    static const std::string bytes = EncodeMp3(Drums(31, 100, 44100, 1));
    // The name may hold a folder: "b/Rain" becomes music/b/Rain.mp3.
    ReplaceFile(settings.device.music / (name + ".mp3"), bytes);
  }

  // The tile of the search page's row of the player's songs.
  void TapImportEntry() {
    Tap("BottomToggleGroup/Search");
    // The list recycles its cells, so a row out of view may have no node to tap until the list has
    // jumped to it. The tag's number serves as the row's index, so the rows must stand in the
    // order of SongSearchTag.
    drive::FindShown("SearchPage/Rows")
        ->Require<RecyclingList>()
        .JumpToDataIndex(static_cast<int>(SongSearchTag::MySongs));
    Tap("ImportTile/CardBtn");
  }

  void Type(std::string_view text) {
    Shared<Input>().TypeText(text);
    // Gives the game time to take in the text and filter the list before a test looks at it.
    Step(0.1);
  }

  // Works for a song that was never listed or played too, as the id needs nothing but the name.
  // Such a song reads as 0.
  static int Stars(std::string_view name) {
    return Records().GetRecordDataInt(RecordKey::kSongStarList, DIYMgr::GetDIYSongId(name));
  }
  static int BestScore(std::string_view name) {
    return Records().GetRecordDataInt(RecordKey::kSongBestScore, DIYMgr::GetDIYSongId(name));
  }
};

TEST_F(ImportJourney, ImportedSongsArePlayedToTheirResultsAndKeepTheirOwnRecords) {
  // The two names are picked for the sign of their ids, one below zero and one above, so that
  // records are tried with both. Another name in their place must keep this.
  ASSERT_LT(DIYMgr::GetDIYSongId("Rain"), 0);
  ASSERT_GT(DIYMgr::GetDIYSongId("夜の歌"), 0);
  AddSong("Rain");
  AddSong("夜の歌");
  StartAsRegular();
  TapImportEntry();
  TapText("Rain");
  Win();
  // Kept for the comparison after the restart, when the round's data belongs to another song.
  const int score = Round().Score();
  EXPECT_GT(score, 40);
  EXPECT_EQ(BestScore("夜の歌"), 0);

  // The result's main button plays the same song again.
  Step(1.5);
  EXPECT_EQ(TextOf("IpadRoot/Card/SongName"), "Rain");
  EXPECT_FALSE(Shown("BottomA/ReplayButton"));
  EXPECT_THAT(Journaled("play_1"), SizeIs(0));
  TapText("Play again");
  WaitForStage(GameStage::WaitPlaying);
  EXPECT_EQ(SongId(), DIYMgr::GetDIYSongId("Rain"));
  Quit();

  // The game starts anew here, so Rain's stars and score below are read from what was saved.
  StartAtHome();
  TapImportEntry();
  TapText("夜の歌");
  WaitForRound();
  // The bot stops before the end of the song. The tiles that follow are missed, the round goes to
  // the revive stage, and with no answer there the result opens. That gives a score above 0 and
  // below that of the full win.
  Game().Play(13);
  WaitForStage(GameStage::GameRevive);
  WaitFor("ResultWnd");
  EXPECT_EQ(Stars("Rain"), 3);
  EXPECT_EQ(BestScore("Rain"), score);
  EXPECT_EQ(Stars("夜の歌"), 1);
  EXPECT_THAT(BestScore("夜の歌"), testing::AllOf(testing::Gt(0), testing::Lt(score)));
}

TEST_F(ImportJourney, EveryKindOfFileIsPlayedOrRefusedInWords) {
  StartAsRegular();
  // The end of a row is either kRound, for a file that can be played, or the words with which the
  // game refuses it.
  for (const auto& [name, bytes, end] : KindsOfSongFile()) {
    SCOPED_TRACE(name);
    // Clears the file of the turn before, so that the scan finds just the one under test.
    std::filesystem::remove_all(settings.device.music);
    ReplaceFile(settings.device.music / (name + ".mp3"), *bytes);
    TapImportEntry();
    WaitFor("DIYSearchWnd");
    TapText(name);
    if (end == kRound) {
      WaitForRound();
      Game().Play(4);
      EXPECT_EQ(Round().playSongData->Name, name);
      EXPECT_EQ(Stage(), GameStage::GamePlaying);
      EXPECT_GT(Round().Score(), 0);
      // A round is left by restarting the game, while a refusal leaves the search window open and
      // is closed by its button. Both ways must end at home, where the next turn begins.
      Quit();
      StartAtHome();
    } else {
      WaitForText(end);
      Tap("DIYSearchWnd/Top/CancelBtn");
    }
    WaitFor("MainWnd");
  }
}

// Each run of the beat finding fails on the worker. The player is told for a second, and the song is played
// from its onsets all the same.
TEST_F(ImportJourney, ASongWhoseBeatsCannotBeFoundSaysSoAndIsPlayedAllTheSame) {
  // Must be set before the launch, which StartAsRegular brings about.
  settings.device.threadPoolFails = true;
  AddSong("Rain");
  StartAsRegular();
  TapImportEntry();
  TapText("Rain");
  WaitForText("No beat found in this song");
  // The message must still be there 0.8 seconds after it was seen and be gone within one second
  // more. The second wait is a check in itself, since it throws when its limit runs out.
  Step(0.8);
  EXPECT_TRUE(TextShown("No beat found in this song"));
  WaitUntil([this] { return !TextShown("No beat found in this song"); }, 1);
  WaitForRound();
  EXPECT_EQ(Round().playSongData->Name, "Rain");
  TapStartTile();
  Game().Play(4);
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
  EXPECT_GT(Round().Score(), 0);
}

// With no lead-in, its last tiles reach the line after the music has run out.
TEST_F(ImportJourney, AnImportedSongIsRevivedAfterItsEndAndComesRoundAgainWhenEndless) {
  AddSong("Rain");
  StartAsRegular();
  TapImportEntry();
  TapText("Rain");
  WaitForRound();
  EXPECT_FALSE(Shown("EndlessRoot") || Shown("EndlessBtn"));
  GameLogic& logic = GameLogic::Instance();
  // The windows offer no endless mode for an imported song, so the mode is set on the game logic
  // directly.
  logic.SetGameMode(GameMode::endless);
  // Written over the notes of a round that is already loaded, so the end mark has to be put on the
  // last note by hand.
  Round().songNoteData = {TapNote(1, 30'500), TapNote(2, 30'900)};
  Round().songNoteData.back().isEndNote = true;

  TapStartTile();
  // Nobody plays the two tiles, so they are missed, and this tap takes the revive that is offered.
  TapText("Free");
  // After the revive the next tile must stand above the touch line again, where it can still be
  // hit. Larger Y is higher up.
  const PathItem& next = *Round().ItemQueue.back().front();
  EXPECT_GT(next.Y(), Round().touchLinePos);
  Game().Play(0.1);
  // The field's time runs on past the length of the music, with no sound playing. Tiles must go on
  // falling without the audio to lead them.
  EXPECT_GT(logic.FieldTime(), AudioMgr::Instance().GetMusicLength());
  EXPECT_FALSE(AudioMgr::Instance().IsPlaying());

  Game().Play(4);
  // Once both tiles have been played the next endless level begins, and the music starts over with
  // it.
  EXPECT_EQ(logic.EndlessNowLevel(), 1);
  EXPECT_TRUE(AudioMgr::Instance().IsPlaying());
}

TEST_F(ImportJourney, MySongsListsAndPlaysThoseWhoseFilesAreStillThere) {
  AddSong("Kept");
  // Launches the game, which has to run before songs and records can be saved. "Gone" is saved
  // with a path at which no file was written.
  Game();
  for (const std::string name : {"Gone", "Kept"})
    DIYMgr::SaveDIYSong(
        {.songName = name, .audioPath = AudioPathOf((settings.device.music / (name + ".mp3")).native())});
  // Two stars, so that the row must show the second star as won and the third as not.
  Records().SetRecordDataInt(RecordKey::kSongStarList, 2, DIYMgr::GetDIYSongId("Kept"));
  StartAtHome();
  MainWnd::Find()->RefreshUI(SongTag::Mine);
  WaitForText("Kept");
  EXPECT_FALSE(TextShown("Gone"));
  EXPECT_TRUE(Shown("DIYItemCell/Root/Lines/StarGroup/2/Won"));
  EXPECT_FALSE(Shown("DIYItemCell/Root/Lines/StarGroup/3/Won"));

  // The import goes on without the row that began it.
  Tap("DIYItemCell/Root/PlayBtn");
  // Changes the list under the running import, so that the row whose button was tapped is no
  // longer there when the import finishes.
  MainWnd::Find()->RefreshUI(SongTag::All);
  WaitForRound();
  EXPECT_EQ(Round().playSongData->Name, "Kept");
}

// Names in an older encoding are common in old collections of music.
TEST_F(ImportJourney, ASongWhoseFileNameIsNotUtf8StaysInMySongsWithItsRecordsAfterARestart) {
  // The byte E9 is é in Latin-1. In UTF-8 it would open a sequence of three bytes, which the blank
  // after it breaks off, so the screen shows U+FFFD in its place. The name itself keeps the raw
  // byte.
  const std::string name = "Caf\xE9 Noir";
  AddSong(name);
  StartAsRegular();
  TapImportEntry();
  TapText("Caf\uFFFD Noir");
  Win();
  Quit();

  StartAtHome();
  MainWnd::Find()->RefreshUI(SongTag::Mine);
  WaitForText("Caf\uFFFD Noir");
  EXPECT_TRUE(Shown("DIYItemCell/Root/Lines/StarGroup/3/Won"));
  Tap("DIYItemCell/Root/PlayBtn");
  WaitForRound();
  // The song, its id and its records go by the raw name and not by the text on screen. Using the
  // shown text for them would lose the records.
  EXPECT_EQ(Round().playSongData->Name, name);
  EXPECT_EQ(SongId(), DIYMgr::GetDIYSongId(name));
  EXPECT_EQ(Stars(name), 3);
}

// The first keeps the id that its records are stored under; the other is a song of its own.
TEST_F(ImportJourney, TwoFilesOfOneNameInTwoFoldersAreTwoSongsWithTheirOwnRecords) {
  AddSong("b/Rain");
  StartAsRegular();
  TapImportEntry();
  TapText("Rain");
  Win();
  Quit();

  // Added after the first song was played, in a folder that sorts before "b". An order by path
  // alone would hand the plain name, and with it the records, to the newcomer.
  AddSong("a/Rain");
  StartAtHome();
  TapImportEntry();
  WaitForText("Rain (2)");
  EXPECT_THAT(DIYMgr::Instance().ScanDict(), SizeIs(2));
  TapText("Rain (2)");
  WaitForRound();
  EXPECT_EQ(Round().playSongData->File, AudioPathOf((settings.device.music / "a/Rain.mp3").native()));
  Game().Play(13);
  WaitForStage(GameStage::GameRevive);
  WaitFor("ResultWnd");
  EXPECT_EQ(Stars("Rain"), 3);
  EXPECT_EQ(Stars("Rain (2)"), 1);
  Quit();

  StartAtHome();
  MainWnd::Find()->RefreshUI(SongTag::Mine);
  WaitForText("Rain (2)");
  EXPECT_TRUE(TextShown("Rain"));
  EXPECT_THAT(DIYMgr::GetDIYList(), SizeIs(2));
  EXPECT_THAT(ListFiles(settings.data / "DIYNotes"), SizeIs(2));
  // Asks again after a restart, when the plain name must still lead to the file in folder b.
  TapImportEntry();
  TapText("Rain");
  WaitForRound();
  EXPECT_EQ(Round().playSongData->File, AudioPathOf((settings.device.music / "b/Rain.mp3").native()));
  EXPECT_EQ(SongId(), DIYMgr::GetDIYSongId("Rain"));
}

TEST_F(ImportJourney, TheListFiltersTheDevicesFilesAndOutlastsABadOne) {
  // The content is no audio, so the files are listed by name and fail when one is opened.
  for (const char* name : {"a/Élan", "b/Élan", "Waltz"})
    ReplaceFile(settings.device.music / (name + std::string(".mp3")), "words");
  StartAtHome();
  TapImportEntry();
  TapText("Waltz");
  WaitForText("The file is missing or unreadable");
  EXPECT_FALSE(Shown("MainWnd"));
  EXPECT_THAT(DIYMgr::Instance().ScanDict(), SizeIs(3));

  Tap("DIYSearchWnd/Top/InputField");
  // Matches "Élan" although the case of both letters differs, so case is ignored for é as well as
  // for ASCII.
  Type("éL");
  EXPECT_TRUE(TextShown("Élan"));
  EXPECT_FALSE(TextShown("Waltz"));
  // Adds to what is in the box, which now reads "éLx".
  Type("x");
  EXPECT_TRUE(TextShown("No songs found"));
  Tap("ClearBtn");
  WaitForText("Waltz");
  Tap("DIYSearchWnd/Top/CancelBtn");
  WaitFor("MainWnd");
}

TEST_F(ImportJourney, TheSongSearchOpensWithTheKeyboardAndSuggestions) {
  StartAtHome();
  GlobalFunc::OpenWnd<DIYSearchWnd>(SearchEnum::mainSearch);
  WaitForText("Most popular");
  Step(0.1);
  EXPECT_FALSE(TextShown("No songs found"));
  Type("zzz");
  EXPECT_TRUE(TextShown("No songs found"));
  // One for each letter of "zzz", which leaves the box empty.
  for (int i = 0; i < 3; ++i) Shared<Input>().PressKey("Backspace");
  Step(0.1);
  EXPECT_FALSE(TextShown("No songs found")) << "an empty box lists every song";
  EXPECT_EQ(DIYSearchWnd::Find()->WndObject()->Get<RecyclingList>("List").NumberOfCells(),
            SongDataManager::Instance().GetAllCount());
  // Puts text back, so that the clear button has something to clear.
  Type("zzz");

  Tap("ClearBtn");
  Tap("DIYSearchWnd/Top/InputField");
  const std::string name = SongDataManager::Instance().GetItem(kFirstSong)->Name;
  // Leaves out the first letter, so the song is found only if the search looks inside names and
  // not just at their start.
  Type(name.substr(1));
  TapText(name);
  WaitForRound();
  EXPECT_EQ(SongId(), kFirstSong);
  EXPECT_FALSE(DIYSearchWnd::Exist());
}

TEST_F(ImportJourney, ARefusedPermissionLeadsToTheSystemsSettings) {
  settings.device.permissions = PromptSetting::Refuse;
  StartAtHome();
  TapImportEntry();
  Step(0.5);
  // In place of the search window, the journal holds one request to open the system's settings.
  EXPECT_THAT(Journaled("open_settings"), SizeIs(1));
  EXPECT_FALSE(Shown("DIYSearchWnd"));
}

TEST_F(ImportJourney, OnIosThePickedSongIsConfirmedAndPlayed) {
  settings.device.system = OperatingSystem::Ios;
  AddSong("Picked");
  StartAtHome();
  TapImportEntry();
  TapText("Picked");
  // On iOS a window for confirming stands between the choice and the round, and its play button
  // starts the song.
  WaitFor("IOSDIYConfirmWnd");
  EXPECT_EQ(TextOf("Root/Head/MusicName"), "Picked");
  Tap("IOSDIYConfirmWnd/Panel/Root/PlayBtn");
  WaitForRound();
  EXPECT_EQ(Round().playSongData->Name, "Picked");
}

}  // namespace
}  // namespace lanefall
