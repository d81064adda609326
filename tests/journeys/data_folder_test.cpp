#include <cerrno>
#include <functional>
#include <map>
#include <optional>

#include <sys/file.h>
#include <sys/stat.h>

#include "app/start_checks.h"
#include "core/const.h"
#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"
#include "journeys/journey.h"
#include "play/level/level_manager.h"
#include "support/full_disk.h"

namespace lanefall {
namespace {

namespace fs = std::filesystem;

constexpr int kSongToDownload = 1004;

class DataFolder : public Journey {
 protected:
  fs::path Cached(const std::string& name) const { return settings.data / "vercache" / "resources" / name; }
  fs::path SongTemp() const { return Cached(Const::GetSongPath("1004")) += ".temp"; }

  // Every file below a folder with its bytes, links as links.
  static std::map<fs::path, std::string> Contents(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      const fs::file_status status = entry.symlink_status();
      if (fs::is_symlink(status)) {
        contents[entry.path()] = "link to " + fs::read_symlink(entry.path()).string();
      } else if (fs::is_regular_file(status)) {
        contents[entry.path()] = ReadFile(entry.path()).value_or("(unread)");
      }
    }
    return contents;
  }

  void PlayDownloadedSong() {
    LevelManager::Instance().LoadLevel(kSongToDownload);
    WaitForRound();
    EXPECT_GT(GameDataMgr::Instance().songNoteData.size(), 10u);
  }
};

// Links and special files that were put at the game's own names: the game plays, and writes nothing outside
// its folder.
TEST_F(DataFolder, LinksAndPipesInsideItLeaveEverythingOutsideAsItWas) {
  const fs::path outside = temp.Path() / "outside";
  const auto link = [&](const fs::path& at, const fs::path& to) {
    fs::create_directories(at.parent_path());
    fs::create_symlink(to, at);
  };
  const struct {
    const char* put;
    std::function<void()> make;
  } cases[] = {
      {"a link at the save", [&] { link(settings.data / "preferences.db", outside / "theirs.db"); }},
      {"a link at the save's log", [&] { link(settings.data / "preferences.db-wal", outside / "theirs"); }},
      {"a link at the journal", [&] { link(settings.data / "journal.jsonl", outside / "theirs"); }},
      {"a link at the lock", [&] { link(settings.data / "lock", outside / "theirs"); }},
      {"a link at the cache's folder", [&] { link(settings.data / "vercache", outside / "folder"); }},
      {"a link at a folder in the cache",
       [&] { link(Cached(Const::GetSongPath("1004")).parent_path(), outside / "folder"); }},
      {"a link at a group's folder in the cache",
       [&] { link(settings.data / "vercache/resources", outside / "folder"); }},
      {"a link at a download", [&] { link(SongTemp(), outside / "theirs"); }},
      {"a link to nowhere at a download", [&] { link(SongTemp(), outside / "folder/none.mp3"); }},
      {"a pipe at a download",
       [&] {
         fs::create_directories(SongTemp().parent_path());
         ASSERT_EQ(mkfifo(SongTemp().c_str(), 0644), 0);
       }},
  };
  for (const auto& [put, make] : cases) {
    SCOPED_TRACE(put);
    Quit();
    fs::remove_all(settings.data);
    fs::remove_all(outside);
    ReplaceFile(outside / "theirs", "theirs");
    // Another copy's save, which this one must not write.
    Preferences(outside / "theirs.db").SetInt("coins", 5);
    ReplaceFile(outside / "folder/kept.txt", "kept");
    const auto before = Contents(outside);
    make();
    StartAtHome();
    PlayDownloadedSong();
    Quit();
    EXPECT_EQ(Contents(outside), before);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Cached(Const::GetSongPath("1004")))));
  }
}

// The same for a link that is put at a folder of the cache while the game runs: the download goes below the
// cache.
TEST_F(DataFolder, ALinkAtACacheFolderMadeWhileTheGamePlaysIsNotWrittenThrough) {
  const fs::path outside = temp.Path() / "outside";
  StartAtHome();
  const fs::path songs = Cached(Const::GetSongPath("1004")).parent_path();
  fs::remove_all(songs);
  fs::create_directories(songs.parent_path());
  fs::create_directories(outside);
  fs::create_symlink(outside, songs);
  PlayDownloadedSong();
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Cached(Const::GetSongPath("1004")))));
}

// A downloaded song or chart that was made a link to a copy outside, or a pipe: it is not read through, nor
// waited on, but fetched again in its place, and the copy outside is left as it was.
TEST_F(DataFolder, ALinkOrPipeAtADownloadedFileIsFetchedAgainAndNotReadThrough) {
  const fs::path outside = temp.Path() / "outside";
  const fs::path song = Cached(Const::GetSongPath("1004")), chart = Cached(Const::GetNotePath("1004"));
  enum class Put { Link, Pipe, LinkToItsFolder };
  const struct {
    const char* put;
    fs::path file;
    Put what;
  } cases[] = {
      {"a link at a downloaded song", song, Put::Link},
      {"a link at a downloaded chart", chart, Put::Link},
      {"a pipe at a downloaded song", song, Put::Pipe},
      {"a pipe at a downloaded chart", chart, Put::Pipe},
      {"a link at a downloaded song's folder", song, Put::LinkToItsFolder},
  };
  for (const auto& [put, file, what] : cases) {
    SCOPED_TRACE(put);
    Quit();
    fs::remove_all(settings.data);
    fs::remove_all(outside);
    StartAtHome();
    PlayDownloadedSong();
    Quit();
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    fs::create_directories(outside);
    if (what == Put::LinkToItsFolder) {
      fs::copy(file.parent_path(), outside);
      fs::remove_all(file.parent_path());
      fs::create_symlink(outside, file.parent_path());
    } else {
      fs::copy_file(file, outside / "copy");
      fs::remove(file);
    }
    if (what == Put::Pipe) {
      ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    } else if (what == Put::Link) {
      fs::create_symlink(outside / "copy", file);
    }
    const auto before = Contents(outside);
    StartAtHome();
    PlayDownloadedSong();
    Quit();
    EXPECT_EQ(Contents(outside), before);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(file.parent_path())));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
  }
}

// Entries of the wrong kind at the version cache's names would fail every download of every start.
TEST_F(DataFolder, AnEntryOfTheWrongKindInTheCacheIsMadeAgain) {
  const struct {
    const char* put;
    std::function<void()> make;
  } cases[] = {
      {"a file at the cache's folder", [&] { ReplaceFile(settings.data / "vercache", "a file"); }},
      {"a folder at a group's list",
       [&] { ReplaceFile(settings.data / "vercache/resources.ver.txt/inside", "a file"); }},
      {"a folder at the cache's index",
       [&] { ReplaceFile(settings.data / "vercache/vercache.ver.txt/inside", "a file"); }},
      {"a folder at a song's place",
       [&] { ReplaceFile(Cached(Const::GetSongPath("1004")) / "inside", "a file"); }},
  };
  for (const auto& [put, make] : cases) {
    SCOPED_TRACE(put);
    Quit();
    fs::remove_all(settings.data);
    make();
    StartAtHome();
    PlayDownloadedSong();
    EXPECT_FALSE(TextShown("The phone is full of storage space"));
    Quit();
    StartAtHome();
    EXPECT_TRUE(fs::is_regular_file(settings.data / "vercache/resources.ver.txt"));
  }
}

TEST_F(DataFolder, DraftsThatKillsLeftAreRemovedAtTheStart) {
  StartAtHome();
  Quit();
  const fs::path list = settings.data / "vercache/resources.ver.txt";
  const std::vector<fs::path> drafts = {fs::path(list) += ".4711.new", settings.data / "reminders.txt.12.new",
                                        Cached(Const::GetNotePath("1001")) += ".99.new"};
  for (const fs::path& draft : drafts) ReplaceFile(draft, "half");
  const auto kept = ListFiles(settings.data);
  StartAtHome();
  for (const fs::path& draft : drafts) EXPECT_FALSE(fs::exists(draft)) << draft;
  for (const fs::path& file : kept) {
    if (std::ranges::find(drafts, file) == drafts.end()) {
      EXPECT_TRUE(fs::exists(file)) << file;
    }
  }
}

// Some network mounts answer every lock with ENOLCK; there the game warns and plays.
TEST_F(DataFolder, AFolderThatCannotBeLockedIsPlayedAndASecondCopyIsStillTurnedAway) {
  const FolderLock::LockCall before = FolderLock::lockCall;
  FolderLock::lockCall = [](int, int) {
    errno = ENOLCK;
    return -1;
  };
  // Unheld, the folder may have another copy in it, whose drafts are on their way.
  const fs::path draft = settings.data / "reminders.txt.7.new";
  ReplaceFile(draft, "another copy's");
  EXPECT_EQ(ReasonNotToStart(settings), std::nullopt);
  StartSong(kFirstSong, {TapNote(1, 500)});
  EXPECT_TRUE(fs::exists(draft));
  Quit();
  FolderLock::lockCall = before;

  StartAtHome();
  EXPECT_EQ(ReasonNotToStart(settings), AlreadyRunning(settings.data));
  EXPECT_FALSE(fs::exists(draft));
}

// A first start on a full disk can write no save, and leaves an empty file in its place.
TEST_F(DataFolder, AnEmptySaveFromAFirstStartOnAFullDiskIsNoDamage) {
  {
    const FullDisk full;
    StartAtHome();
    WaitForText(LanguageManager::GetString("save_failed"));
    Quit();
  }
  ASSERT_EQ(fs::file_size(settings.data / "preferences.db"), 0u);
  StartAtHome();
  Step(1);
  EXPECT_FALSE(TextShown(LanguageManager::GetString("save_damaged")));
  RecordDataMgr::Instance().SetGame_Coin(321);
  Quit();
  StartAtHome();
  EXPECT_EQ(RecordDataMgr::Instance().Game_Coin(), 321);
}

}  // namespace
}  // namespace lanefall
