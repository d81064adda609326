#include <optional>

#include "core/const.h"
#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/storage/files.h"
#include "journeys/journey.h"
#include "play/level/level_manager.h"
#include "resources/audio_mgr.h"
#include "resources/version/version_text.h"
#include "support/full_disk.h"
#include "support/unruly_server.h"

namespace lanefall {
namespace {

using testing::HasSubstr;

constexpr int kSongToDownload = 1004;

using Storage = Journey;

TEST_F(Storage, WithNowhereToWriteThePlayerIsToldAndCanStillPlay) {
  // Not even root can make a folder inside a file.
  ReplaceFile(temp.Path() / "file", "");
  settings.data = temp.Path() / "file" / "data";
  settings.ads = AdsSetting::Empty;
  StartAtHome();
  // Room would not help.
  EXPECT_EQ(TextOf("Toast"), LanguageManager::GetString("save_unkept"));

  LevelManager::Instance().LoadLevel(kSongToDownload);
  // The song cannot be stored: that is no failure of the connection.
  WaitUntil([&] { return TextOf("Toast") == LanguageManager::GetString("disk_full"); }, 10);
  WaitFor("MainWnd");

  StartSong(kFirstSong, {TapNote(1, 500)});
  Game().Play(30);
  WaitFor("ResultWnd");
  EXPECT_GT(RecordDataMgr::Instance().Game_Coin(), 0);
}

TEST_F(Storage, ASignInPageIsNotKeptInPlaceOfAChart) {
  // While the server's lists cannot be had, there is no hash to tell by.
  const std::filesystem::path baked = std::exchange(settings.serverTree, temp.Path() / "server");
  const std::filesystem::path chart = "android/resources/" + Const::GetNotePath("1004");
  const std::filesystem::path song = "android/resources/" + Const::GetSongPath("1004");
  ReplaceFile(settings.serverTree / song, *ReadFile(baked / song));
  ReplaceFile(settings.serverTree / chart, "<html>Sign in to go on</html>");
  StartAtHome();
  LevelManager::Instance().LoadLevel(kSongToDownload);
  WaitFor("LoadingWnd/BGLoading");
  WaitFor("MainWnd");
  EXPECT_FALSE(std::filesystem::exists(settings.data / "vercache" / chart.lexically_relative("android")));

  // The lists come, and the chart's own bytes with them.
  for (const char* list : {"allver-182.ver.txt", "resources.ver.txt"}) {
    ReplaceFile(settings.serverTree / "android" / list, *ReadFile(baked / "android" / list));
  }
  ReplaceFile(settings.serverTree / chart, *ReadFile(baked / chart));
  LoadSong(kSongToDownload);
}

// A song that cannot be stored for want of room says so, not that its download failed, and it plays once
// there is room.
TEST_F(Storage, ASongThatCannotBeStoredOnAFullDiskSaysSoAndPlaysOnceThereIsRoom) {
  StartAtHome();
  const std::string noRoom = LanguageManager::GetString("disk_full");
  auto full = std::make_optional<FullDisk>();
  LevelManager::Instance().LoadLevel(kSongToDownload);
  const std::string failed = LanguageManager::GetString("download_failed");
  WaitUntil([&] { return TextShown(noRoom) || TextShown(failed); }, 20);
  Step(0.5);
  EXPECT_TRUE(TextShown(noRoom));
  EXPECT_FALSE(TextShown(failed));
  WaitFor("MainWnd");

  // Its preview says the same.
  Tap("Song1004/Card/Head/PlayMusicBtn");
  WaitUntil([&] { return TextShown(noRoom) || TextShown(failed); }, 20);
  Step(0.5);
  EXPECT_TRUE(TextShown(noRoom));
  EXPECT_FALSE(TextShown(failed));

  full.reset();
  LevelManager::Instance().LoadLevel(kSongToDownload);
  WaitForRound();
  EXPECT_GT(GameDataMgr::Instance().songNoteData.size(), 10u);
}

// After a power cut, a chart that the device downloaded may hold other bytes, or fewer. The next start
// fetches it again, and the whole song is played.
TEST_F(Storage, ADownloadedChartThatWentBadIsFetchedAgainAndTheWholeSongPlays) {
  LoadSong(kSongToDownload);
  const std::vector<NoteData> whole = GameDataMgr::Instance().songNoteData;
  ASSERT_GT(whole.size(), 10u);
  const std::filesystem::path cached = settings.data / "vercache" / "resources" / Const::GetNotePath("1004");
  const std::string bytes = ReadFile(cached).value_or("");
  std::string random(bytes.size(), '\0');
  for (char& c : random) c = static_cast<char>(Shared<Random>().Range(0, 256));
  for (const std::string& bad : {random, bytes.substr(0, bytes.size() / 2)}) {
    Quit();
    ReplaceFile(cached, bad);
    LoadSong(kSongToDownload);
    EXPECT_EQ(ReadFile(cached), bytes);
    Game().Play(240);
    const GameDataMgr& round = GameDataMgr::Instance();
    ASSERT_EQ(Stage(), GameStage::GameResult);
    EXPECT_EQ(round.perfectCount + round.greatCount, std::ssize(whole));
  }
}

// A chart of the package that is not the one its list names, cut short or of other bytes, is named as damaged
// before it is read.
TEST_F(Storage, ADamagedChartInThePackageIsNamedAndSaysSo) {
  const std::filesystem::path package = std::exchange(settings.package, temp.Path() / "package");
  std::filesystem::copy(package, settings.package, std::filesystem::copy_options::recursive);
  const std::filesystem::path chartFile = settings.package / "resources" / Const::GetNotePath("1002");
  const std::string whole = ReadFile(chartFile).value_or("");
  const std::string cut = whole.substr(0, whole.rfind('\n', whole.size() / 2) + 1);
  for (const std::string& chart :
       {cut, std::string("a\tb\nc\td\n1\t2\n"), std::string(), std::string("<html>")}) {
    ReplaceFile(chartFile, chart);
    StartAtHome();
    // Twice, since a second try must not fetch what the package holds.
    for (int attempt = 0; attempt < 2; ++attempt) {
      testing::internal::CaptureStderr();
      LevelManager::Instance().LoadLevel(1002);
      WaitForText(LanguageManager::GetString("song_damaged"));
      EXPECT_THAT(testing::internal::GetCapturedStderr(),
                  HasSubstr("Notes/1002.txt: the package's copy is damaged"))
          << chart << attempt;
      WaitFor("MainWnd");
    }
    Quit();
  }
}

// The served tree of the game, in a folder of the test's own, where releases are published.
class Releases : public Storage {
 protected:
  Releases() : baked_(std::exchange(settings.serverTree, temp.Path() / "server")) { GoBack(); }

  // The baked release, as the server had it.
  void GoBack() {
    std::filesystem::remove_all(settings.serverTree);
    std::filesystem::copy(baked_, settings.serverTree, std::filesystem::copy_options::recursive);
  }

  // Publishes the served tree as release `ver`, with these files of the group "resources" changed.
  void Publish(int ver, const std::map<std::string, std::string>& changed) {
    const std::filesystem::path android = settings.serverTree / "android";
    for (const auto& [path, bytes] : changed) ReplaceFile(android / "resources" / path, bytes);
    std::string index = fmt::format("Ver:{}\n", ver);
    for (const std::string group : {"config-182", "resources"}) {
      const std::string old = *ReadFile(android / (group + ".ver.txt"));
      std::string list;
      int count = 0;
      for (size_t line = old.find('\n') + 1; line < old.size(); line = old.find('\n', line) + 1) {
        const std::string entry = old.substr(line, old.find('\n', line) - line);
        const std::string name = entry.substr(0, entry.find('|'));
        const auto change = changed.find(name);
        list += group != "resources" || change == changed.end()
                    ? entry + "\n"
                    : fmt::format("{}|{}|{}\n", name, FileHash(change->second), change->second.size());
        ++count;
      }
      list = fmt::format("Ver:{}|FileCount:{}\n", ver, count) + list;
      ReplaceFile(android / (group + ".ver.txt"), list);
      index += fmt::format("{}|{}|{}\n", group, FileHash(list), count);
    }
    ReplaceFile(android / "allver-182.ver.txt", index);
  }

  std::string Served(const std::string& path) const {
    return ReadFile(settings.serverTree / "android" / "resources" / path).value_or("");
  }
  std::string Cached(const std::string& path) const {
    return ReadFile(settings.data / "vercache" / "resources" / path).value_or("(none)");
  }

 private:
  std::filesystem::path baked_;
};

// A release published while the game runs changes a song's audio or its chart, or the server goes back to an
// earlier release than the device has read: the song plays in the same session, with the server's bytes.
TEST_F(Releases, ASongThatAReleaseChangedSinceTheStartPlaysInTheSameSession) {
  const std::string song = Const::GetSongPath("1004"), chart = Const::GetNotePath("1004");
  const std::map<std::string, std::string> changes = {{song, Served(Const::GetSongPath("1005"))},
                                                      {chart, Served(Const::GetNotePath("1005"))}};
  struct Case {
    const char* what;
    std::vector<std::string> changed;
    bool rollback;
  };
  for (const auto& [what, changed, rollback] :
       {Case{"its audio", {song}, false}, Case{"its chart", {chart}, false},
        Case{"a rollback", {song, chart}, true}}) {
    SCOPED_TRACE(what);
    Quit();
    std::filesystem::remove_all(settings.data);
    GoBack();
    std::map<std::string, std::string> release;
    for (const std::string& path : changed) release[path] = changes.at(path);
    if (rollback) {
      // The device reads release 3, and the server then goes back to the one before.
      Publish(3, release);
      StartAtHome();
      Quit();
      GoBack();
    }
    StartAtHome();
    if (!rollback) Publish(3, release);
    const std::string wanted = Served(song) + Served(chart);
    LoadSong(kSongToDownload);
    EXPECT_EQ(Cached(song) + Cached(chart), wanted);
    EXPECT_GT(GameDataMgr::Instance().songNoteData.size(), 10u);
  }
}

// The disk fills once a song is downloaded, before its list is written: the song is at its place, and the
// list does not name it as downloaded. The next start plays it from there, without downloading it again.
TEST_F(Releases, ASongWhoseListTheFullDiskKeptFromBeingWrittenPlaysWithoutDownloadingAgain) {
  const std::string song = Const::GetSongPath("1004"), chart = Const::GetNotePath("1004");
  StartAtHome();
  for (const std::string& path : {song, chart}) {
    ReplaceFile(settings.data / "vercache" / "resources" / (path + ".temp"), Served(path));
  }
  {
    // What was fetched is whole: its request asks for nothing beyond it, and the file takes its name.
    const FullDisk full;
    LoadSong(kSongToDownload);
  }
  Quit();
  // The server has lost the song: it cannot be downloaded again.
  const std::string wanted = Served(song) + Served(chart);
  for (const std::string& path : {song, chart}) {
    std::filesystem::remove(settings.serverTree / "android" / "resources" / path);
  }
  LoadSong(kSongToDownload);
  EXPECT_EQ(Cached(song) + Cached(chart), wanted);
  EXPECT_GT(GameDataMgr::Instance().songNoteData.size(), 10u);
}

// Whether the song is asked for by a round or by its preview.
class DamagedSong : public Storage, public testing::WithParamInterface<bool> {};

TEST_P(DamagedSong, InThePackageSaysSoWhileTheServerListsNoOther) {
  const bool preview = GetParam();
  const std::filesystem::path package = std::exchange(settings.package, temp.Path() / "package");
  std::filesystem::copy(package, settings.package, std::filesystem::copy_options::recursive);
  // The archive stores its files as they are: spoil some of the song's bytes, past the entry's header.
  const std::filesystem::path archive = settings.package / "AssetBundle" / "songs";
  std::string bytes = *ReadFile(archive);
  const size_t entry = bytes.find("1002.mp3");
  ASSERT_NE(entry, std::string::npos);
  std::fill_n(bytes.begin() + entry + 64, 1000, '\0');
  ReplaceFile(archive, bytes);
  settings.server = UnrulyServer().Address();
  StartAtHome();
  testing::internal::CaptureStderr();
  if (preview) {
    const SongData& song = *SongDataManager::Instance().GetItem(1002);
    AudioMgr::Instance().PlayTryListenBGM(song, /*loop=*/true, song.TryStart, song.TryEnd);
  } else {
    LevelManager::Instance().LoadLevel(1002);
  }
  WaitForText(LanguageManager::GetString("song_damaged"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr(Const::GetSongPath("1002") + ": the package's copy is damaged"));
  WaitFor("MainWnd");
}

INSTANTIATE_TEST_SUITE_P(Storage, DamagedSong, testing::Bool(),
                         [](const auto& info) { return info.param ? "Previewed" : "Played"; });

}  // namespace
}  // namespace lanefall
