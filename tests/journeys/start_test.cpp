/*
 * Starts the game under difficult conditions, such as missing or damaged files, a changed or slow
 * server, a broken save or a weak device, and checks what the player is told and what still works.
 * A test usually copies the package or server tree, damages or republishes part of it, and then
 * starts. Several restarts on the same data show whether something came from the package, the
 * network or the device's own copy. The last tests ask the checks that run before a window opens.
 */
#include "app/start_checks.h"
#include "core/const.h"
#include "core/language/language_manager.h"
#include "core/launch.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "engine/base/clock.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/toolkit/input.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/pointer_router.h"
#include "journeys/journey.h"
#include "platform/reporting.h"
#include "play/round/auto_move.h"
#include "play/versus/pk_mgr.h"
#include "resources/audio_mgr.h"
#include "resources/version/version_text.h"
#include "resources/version_mgr.h"
#include "support/unruly_server.h"

namespace lanefall {
namespace {

namespace fs = std::filesystem;
using testing::SizeIs;

class StartUp : public Journey {
 protected:
  // Points a setting at a copy of its baked folder, which the test may change.
  void UseCopy(fs::path& folder) {
    // The setting is turned to the copy, so later changes leave the baked folder as it was for
    // other tests. It has to be called before the start that should read the copy.
    const fs::path copy = temp.Path() / folder.filename();
    fs::copy(folder, copy, fs::copy_options::recursive);
    folder = copy;
  }

  // Puts a file on the copied server, as a new release.
  void Publish(const std::string& name, const std::string& text,
               const std::string& group = Const::RES_GROUP_CONFIG) {
    // The server's files form a chain: the index holds the hash of each group's list, and the list
    // holds the hash of each file. A changed file therefore needs a new list, and that needs a new
    // index. Call UseCopy on the server tree first, as the files are written in place.
    const fs::path site = settings.serverTree / "android";
    const fs::path listFile = site / GroupFileName(group);
    FileList list = FileList::Parse(*ReadFile(listFile), FileList::Format::Published).value();
    GroupIndex index = GroupIndex::Parse(*ReadFile(site / Const::FILE_VERSION)).value();
    // Raises the version of the index and gives the list the same number.
    list.ver = ++index.ver;
    // Removes an earlier entry of that name, so the file stands in the list once. A name that was
    // not there before is simply added.
    std::erase_if(list.lines, [&](const FileList::Line& line) { return line.name == name; });
    list.lines.push_back({name, FileHash(text), static_cast<int>(text.size())});
    list.fileCount = static_cast<int>(list.lines.size());
    // The text is made after the last change to the list, because the index has to carry the hash
    // of exactly what is written to the list file.
    const std::string listText = list.ToText(FileList::Format::Published);
    for (GroupIndex::Line& line : index.lines) {
      if (line.group == group) line = {group, FileHash(listText), list.fileCount};
    }
    ReplaceFile(site / group / name, text);
    ReplaceFile(listFile, listText);
    ReplaceFile(site / Const::FILE_VERSION, index.ToText());
  }

  // The step after the key lets the game act on it before the test looks at the result.
  void Press(const char* key) {
    Shared<Input>().PressKey(key);
    Step(0.1);
  }
};

TEST_F(StartUp, WithoutAConfigurationTheGameSaysSoAndTheNextStartFetchesIt) {
  UseCopy(settings.package);
  fs::remove_all(settings.package / Const::RES_GROUP_CONFIG);
  settings.device.network = Reachability::None;
  WaitForText("The game's data could not be loaded. Check the connection and start again.");
  // The debug key must open nothing here: without its data the game shows the loading window and
  // no other.
  Press("D");
  EXPECT_THAT(drive::ShownWindows(), testing::ElementsAre("LoadingWnd"));
  Quit();

  // The package still lacks its configuration, so this start can reach the home screen only with
  // what it fetches.
  settings.device.network = Reachability::Wifi;
  StartAtHome();
}

// The language table could be read, so the loading screen and its one message speak the player's language.
TEST_F(StartUp, WithoutATableTheGameSaysSoInThePlayersLanguage) {
  UseCopy(settings.package);
  ReplaceFile(settings.package / Const::RES_GROUP_CONFIG / "Tables/GlobalData.txt", "");
  settings.device.network = Reachability::None;
  settings.device.language = "French";
  WaitForText("Impossible de charger les données du jeu. Vérifiez la connexion et relancez.");
}

TEST_F(StartUp, ATableChangedOnTheServerIsInUseAfterTheNextStartAndThenOffline) {
  UseCopy(settings.serverTree);
  StartAtHome();
  const std::string table = *ReadFile(settings.package / Const::RES_GROUP_CONFIG / "Tables/GlobalData.txt");
  Publish("Tables/GlobalData.txt", table + "\n14\tRevive\t77\n");
  // The new table was published after this start, so the running game still has the old value.
  EXPECT_NE(ConfigInt(ConfigEntry::kReviveSeconds), 77);
  // The first pass can download the table. The second has no network, so the 77 it finds must come
  // from the copy kept on the device.
  for (const Reachability network : {Reachability::Wifi, Reachability::None}) {
    Quit();
    settings.device.network = network;
    StartAtHome();
    EXPECT_EQ(ConfigInt(ConfigEntry::kReviveSeconds), 77);
  }
}

// The device learns of the change at one start, while the old chart still plays when the server is gone.
TEST_F(StartUp, AChartChangedOnTheServerIsPlayedAsSoonAsItCanBeHad) {
  UseCopy(settings.serverTree);
  constexpr int kSong = 1002;
  LoadSong(kSong);
  const size_t shipped = GameDataMgr::Instance().songNoteData.size();
  const std::string path = Const::GetNotePath(SongDataManager::Instance().GetItem(kSong)->Note);
  std::string chart = *ReadFile(settings.package / Const::RES_GROUP_RES / path);
  // The two lines of titles and the first ten tiles.
  size_t end = 0;
  // Each step moves `end` just behind the next line break. After twelve steps it is the length of
  // two title lines and ten rows, and the rest is cut off.
  for (int line = 0; line < 12; ++line) end = chart.find('\n', end) + 1;
  chart.resize(end);
  Publish(path, chart, Const::RES_GROUP_RES);
  Quit();
  StartAtHome();
  Quit();

  const std::string server = settings.server;
  // The server is a temporary that is gone at the end of this line, so the address left in the
  // settings has nobody behind it.
  settings.server = UnrulyServer().Address();
  LoadSong(kSong);
  EXPECT_EQ(GameDataMgr::Instance().songNoteData.size(), shipped);
  Quit();
  settings.server = server;
  LoadSong(kSong);
  // With the server back, loading the song fetches the short chart, and its ten rows can give no
  // more than ten entries.
  EXPECT_LE(GameDataMgr::Instance().songNoteData.size(), 10u);
}

TEST_F(StartUp, AServerThatTricklesHoldsTheStartNoLongerThanOneThatIsNotThere) {
  // Measures an ordinary start first, so the limit below is relative to it and not a fixed number
  // of seconds.
  const double usual = [&] {
    StartAtHome();
    return Shared<Clock>().UnscaledTime();
  }();
  Quit();
  UnrulyServer server;
  const std::string versions = *ReadFile(settings.serverTree / "android" / Const::FILE_VERSION);
  server.Serve(Const::FILE_VERSION, versions);
  server.SetFault(Const::FILE_VERSION, UnrulyServer::Fault::Trickles);
  server.trickle = std::chrono::seconds(4);
  settings.server = server.Address();
  // A byte of the version file every four seconds, as a poor line can give.
  StartAtHome();
  // At four seconds a byte, even 100 bytes of the version file would take 400 seconds. The start
  // has to give up on the file long before that, at most 16 seconds later than usual.
  EXPECT_LT(Shared<Clock>().UnscaledTime(), usual + 16);
}

TEST_F(StartUp, AGarbageSongTableFromTheServerGivesWayToTheShippedOne) {
  UseCopy(settings.serverTree);
  StartAtHome();
  const std::string table = SongDataManager::TableName();
  const int songs = SongDataManager::Instance().GetAllCount();
  Publish(table + ".txt", "Song list\nthis is not\tthe table\nat all\t\n");
  Quit();
  // Has to surround the start that reads the table, as the complaint is printed during it.
  testing::internal::CaptureStderr();
  StartAtHome();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr(table + ": no name on its second line"));
  // The same number of songs as before, and a first song with a name, show that the shipped table
  // is in use and not a part of the garbage.
  EXPECT_EQ(SongDataManager::Instance().GetAllCount(), songs);
  EXPECT_FALSE(SongDataManager::Instance().GetAllItem().front().Name.empty());
}

// The server's list names the garbage, so the download is taken; the good one before it is not lost.
TEST_F(StartUp, AGarbageSongTableAfterAGoodOneLeavesTheGoodOneAcrossRestarts) {
  UseCopy(settings.serverTree);
  StartAtHome();
  const std::string table = SongDataManager::TableName();
  const std::string first = SongDataManager::Instance().GetAllItem().front().Name;
  std::string good = *ReadFile(settings.package / Const::RES_GROUP_CONFIG / (table + ".txt"));
  // The new name is found neither in the package nor in the garbage, so seeing it later proves
  // that the good download was read.
  good.replace(good.find(first), first.size(), "Renamed on the server");
  Publish(table + ".txt", good);
  Quit();
  StartAtHome();
  ASSERT_EQ(SongDataManager::Instance().GetAllItem().front().Name, "Renamed on the server");

  Publish(table + ".txt", "Song list\nthis is not\tthe table\nat all\t\n");
  // Two starts, because the first meets the garbage as a new download and the second as something
  // already on the device. Both must fall back to the good copy.
  for (int start = 0; start < 2; ++start) {
    Quit();
    testing::internal::CaptureStderr();
    StartAtHome();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(table + ": the last good copy on the device is read in its place"));
    EXPECT_EQ(SongDataManager::Instance().GetAllItem().front().Name, "Renamed on the server") << start;
  }
}

TEST_F(StartUp, ALateOrganicAnswerChecksTheVersionAgainButStartsNothing) {
  // No answer comes by itself, so the start has to finish without one, and the test can raise it
  // afterwards.
  settings.attribution = AttributionSetting::Silent;
  StartAtHome();
  const Object listener;
  bool checked = false;
  VersionMgr::Instance().OnVersionFinish.Bind(&listener, [&] { checked = true; });
  Shared<AttributionClient>().onConversionData.Raise({{"af_status", "Organic"}});
  WaitUntil([&] { return checked; });
  // Two more seconds give a wrongly repeated start time to show itself in the journal. One entry
  // of each event means that the late answer did no more than check the version.
  Step(2);
  EXPECT_THAT(Journaled("max_usertag"), SizeIs(1));
  EXPECT_THAT(Journaled("af_app_opened"), SizeIs(1));
  EXPECT_THAT(Journaled("enter_game_success"), SizeIs(1));
}

TEST_F(StartUp, OnlyLittleMemoryWithASlowProcessorMakesAWeakDevice) {
  const struct {
    int memoryMb, processorKhz, frameRate, reported;
  } cases[] = {{2099, 1599999, 30, 2}, {2099, 1600000, 61, 2}, {2100, 1599999, 61, 6}, {7169, 1, 61, 8}};
  for (const auto& [memoryMb, processorKhz, frameRate, reported] : cases) {
    Quit();
    settings.device.memoryMb = memoryMb;
    settings.device.processorKhz = processorKhz;
    WaitUntil([] { return Launch::Instance().isConfigFinish; });
    EXPECT_EQ(Engine::Current().targetFrameRate, frameRate) << memoryMb;
    EXPECT_EQ(GameDataMgr::Instance().pLevel == PerformanceLevel::Low, frameRate == 30) << memoryMb;
    EXPECT_EQ(Save().GetInt(RecordKey::kAfRamReport), reported) << memoryMb;
  }
}

TEST_F(StartUp, TheFestivalGoesByTheDebugChoiceTheDateAndTheRegion) {
  const struct {
    const char *date, *language;
    int chosen;
    // The debug choice 3 wins over a day in June, while 0 leaves the decision to the date. The
    // same December day gives Christmas in English and nothing in Arabic.
    FestivalsType festival;
  } cases[] = {{"2026-06-20T10:00:00", "English", 3, FestivalsType::KuangHuan},
               {"2026-12-20T10:00:00", "English", 0, FestivalsType::Christmas},
               {"2026-12-20T10:00:00", "Arabic", 0, FestivalsType::None}};
  for (const auto& [date, language, chosen, festival] : cases) {
    Quit();
    settings.clock = ParseLocalTime(date);
    settings.device.language = language;
    // The save lasts from one case to the next, so the choice is written each time, 0 included.
    // Otherwise the 3 of the first case would still count.
    Save().SetInt(RecordKey::kChooseFestival, chosen);
    WaitUntil([] { return Launch::Instance().isConfigFinish; });
    EXPECT_EQ(Launch::Instance().festivalsType, festival) << date << ' ' << language;
  }
}

TEST_F(StartUp, TheTestKeysWorkButNotWhileATextBoxHasTheKeyboard) {
  StartSong();
  Press("S");
  Press("I");
  Press("C");
  EXPECT_TRUE(AutoMove::Instance().useAutoMove);
  EXPECT_TRUE(PKMgr::Instance().isWin);
  // Losing the focus for a moment must not take the round out of play.
  Engine::Current().SetFocused(false);
  Step(0.1);
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
  Engine::Current().SetFocused(true);

  Press("D");
  Game().UntilShown("DebugWnd");
  Tap("DebugWnd/InputField");
  // Makes sure that the text box really has the keyboard. Otherwise the next key would not show
  // what the test is about.
  ASSERT_NE(Shared<PointerRouter>().Selected(), nullptr);
  Press("S");
  EXPECT_TRUE(AutoMove::Instance().useAutoMove);
}

TEST_F(StartUp, APreviewThatCannotBeDownloadedIsToldInAToast) {
  StartAtHome();
  SongData song;
  // A song that is in no table, under a file name that cannot be downloaded.
  song.Name = song.File = "9999";
  AudioMgr::Instance().PlayTryListenBGM(song, true, 0, 0);
  WaitForText(LanguageManager::GetString("download_failed"));
  // The song is a local of this test, so the pointer to the previewed song is cleared before it
  // goes out of scope.
  GameDataMgr::Instance().tryListenSongData = nullptr;
}

TEST_F(StartUp, ADamagedSaveIsReportedAndTheGameStartsAnew) {
  // Opening the save creates its file, which the next line then looks for by its ending.
  Save();
  const fs::path save = ListFiles(settings.data, {".db", ".sqlite"}).at(0);
  const std::pair<std::string_view, std::function<void()>> damages[] = {
      {"garbage", [&] { ReplaceFile(save, std::string(5000, 'x')); }},
      {"an empty file beside its log",
       [&] {
         // The database is empty, but the log beside it is full of garbage, so it cannot pass for
         // a save that is simply new.
         ReplaceFile(save, "");
         ReplaceFile(fs::path(save) += "-wal", std::string(5000, 'w'));
       }},
      {"a folder", [&] {
         fs::remove(save);
         fs::create_directory(save);
       }}};
  for (const auto& [damage, make] : damages) {
    SCOPED_TRACE(damage);
    // The game has to be closed before its save is damaged, and the next start is the one that
    // finds the damage.
    Quit();
    make();
    WaitUntil([] { return Launch::Instance().isConfigFinish; });
    WaitForText(LanguageManager::GetString("save_damaged"));
    // The other message would mean that the fresh save cannot be written either. Here the old one
    // is given up and the game goes on to a round.
    EXPECT_FALSE(TextShown(LanguageManager::GetString("save_failed")));
    WaitForRound();
  }
}

TEST_F(StartUp, ARecordOfTheWrongKindIsReportedAndTheRestOfTheSaveIsKept) {
  // Text stands where a number is expected. That one record falls back to 0, while its neighbour
  // keeps its value.
  Save().SetString(RecordKey::kCoin, "a lot");
  Save().SetInt(RecordKey::kIsGuideFinish, 1);
  StartAtHome();
  WaitForText(LanguageManager::GetString("save_damaged"));
  EXPECT_EQ(RecordDataMgr::Instance().Game_Coin(), 0);
  EXPECT_EQ(RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kIsGuideFinish), 1);
}

TEST_F(StartUp, AnEmptyTableOfThePackageIsFetchedInTheSameStart) {
  UseCopy(settings.package);
  // The file is there but empty, so a check for its presence alone would not notice. With the
  // network available the table comes from the server before play begins, and no second start is
  // needed.
  ReplaceFile(settings.package / Const::RES_GROUP_CONFIG / "Tables/GlobalData.txt", "");
  WaitForRound();
  EXPECT_GT(ConfigInt(ConfigEntry::kReviveSeconds), 0);
}

TEST_F(StartUp, ASecondCopyOnTheSameDataIsTurnedAway) {
  // Not even a folder where the lock should be lets a second copy in.
  fs::create_directories(settings.data / "lock");
  StartAtHome();
  EXPECT_EQ(ReasonNotToStart(settings), AlreadyRunning(settings.data));
  Settings elsewhere = settings;
  // Nothing but the data folder differs, so the lock belongs to the data and not to the program.
  // Quit gives it free again, as the last line shows.
  elsewhere.data = temp.Path() / "another save";
  EXPECT_EQ(ReasonNotToStart(elsewhere), std::nullopt);
  Quit();
  EXPECT_EQ(ReasonNotToStart(settings), std::nullopt);
}

TEST_F(StartUp, AnIncompletePackageIsNamedBeforeAnyWindowOpens) {
  UseCopy(settings.package);
  EXPECT_EQ(MissingFromPackage(settings.package), std::nullopt);
  const fs::path root = settings.package / "templates/UIPrefabs/UIRoot.xml";
  // The damage is stepped up from here on, and nothing is put back in between. Each expectation
  // therefore also tells which of several problems is named first.
  ReplaceFile(root, "\x8f\x03<\x1b\xe2garbage\xff");
  EXPECT_THAT(
      ReasonNotToStart(settings),
      testing::Optional(testing::HasSubstr("has a damaged templates/UIPrefabs/UIRoot.xml (line 1: ")));
  // UIRoot.xml is still damaged at this point, so a missing file is reported ahead of a damaged
  // one.
  fs::remove(settings.package / "templates/UIPrefabs/MainWnd.xml");
  EXPECT_THAT(ReasonNotToStart(settings),
              testing::Optional(testing::EndsWith("has no templates/UIPrefabs/MainWnd.xml")));
  fs::remove(root);
  EXPECT_THAT(ReasonNotToStart(settings),
              testing::Optional(testing::EndsWith("has no templates/UIPrefabs/UIRoot.xml")));
  // Both templates are missing by now, yet the version file is the one named.
  fs::remove(settings.package / Const::FILE_VERSION);
  EXPECT_THAT(MissingFromPackage(settings.package),
              testing::Optional(testing::EndsWith(Const::FILE_VERSION)));
  fs::remove_all(settings.package);
  EXPECT_THAT(MissingFromPackage(settings.package), testing::Optional(testing::EndsWith("is missing")));
}

}  // namespace
}  // namespace lanefall
