/*
 * Checks what a store of typed values, kept in an SQLite database with a write-ahead log, holds
 * after kills, full disks and damage. A typical test writes through one Preferences, ends it
 * normally or by SIGKILL in a child process, then opens the same path again and compares. Damage
 * is made by editing the database or its log between the two, and SetAsideFile tells whether the
 * old file was put away. Events are counted to show that a lasting trouble is reported once.
 */
#include "engine/storage/preferences.h"

#include <algorithm>
#include <csignal>
#include <deque>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/base/temp_folder.h"
#include "engine/storage/files.h"
#include "support/full_disk.h"

namespace lanefall {
namespace {

// Runs SQL on a database as another program would.
void Execute(const std::filesystem::path& file, const char* sql) {
  sqlite3* database = nullptr;
  // A failed ASSERT returns from this helper only; the test that called it goes on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

class PreferencesTest : public testing::Test {
 protected:
  // Leaves the database with these writes still in its log, as a killed game does.
  void WriteAndDie(const std::vector<std::pair<std::string, int>>& writes) {
    const auto die = [&] {
      Preferences preferences(file);
      for (const auto& [key, value] : writes) preferences.SetInt(key, value);
      std::raise(SIGKILL);
    };
    // The body runs in a child process, so the test keeps nothing of it but the files. SIGKILL
    // runs no destructors, so the store is never closed and its log is not taken into the
    // database.
    EXPECT_EXIT(die(), testing::KilledBySignal(SIGKILL), "");
  }

  // How often `event` fires from now on.
  template <class... Args>
  const int& Count(Event<Args...>& event) {
    int& count = counts_.emplace_back(0);
    // The handler holds a reference to the counter and the caller gets the same one, so a test
    // reads later firings without asking again.
    event.Bind(&listener_, [&count] { ++count; });
    return count;
  }

  TempFolder temp;
  // The space and the question mark matter because a question mark starts the parameters in an
  // SQLite URI; a path passed on as a bare URI would be cut there.
  std::filesystem::path file = temp.Path() / "my data?" / "preferences.db";
  // SQLite names the log after the whole file name, so the suffix is appended with += and not
  // joined as a path part.
  std::filesystem::path log = std::filesystem::path(file) += "-wal";

 private:
  Object listener_;
  // A deque keeps references to its elements valid when it grows at the end; a vector could move
  // the counters that handlers still point to.
  std::deque<int> counts_;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns) {
  // The length is given because the text holds a zero byte: 4 bytes for the word, 1 for the zero
  // and 6 for the two characters make 11. Without it the string would end at the zero.
  const std::string awkward("it's\0渠道", 11);
  {
    Preferences first(file);
    first.SetInt("coins", -7);
    // A whole number stored as a float must come back as a float, and the digits below as text
    // with their leading zeros.
    first.SetFloat("offset", 2.0f);
    first.SetString("digits", "007");
    first.SetString("'; DROP TABLE preferences; --", awkward);
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
  }
  Preferences second(file);
  const Preferences::Values expected{
      {"coins", -7}, {"offset", 2.0f}, {"digits", "007"}, {"'; DROP TABLE preferences; --", awkward}};
  EXPECT_EQ(second.All(), expected);
  // A value of another type is not converted: the text 007 gives the caller's default, 5, and not
  // 7.
  EXPECT_EQ(second.GetInt("digits", 5), 5);

  second.DeleteAll();
  // The second store is still open here, so the clearing has to be in the database already and not
  // wait for the close.
  EXPECT_TRUE(Preferences(file).All().empty());
}

TEST_F(PreferencesTest, WritesAfterClearingAreStored) {
  {
    Preferences preferences(file);
    preferences.SetInt("coins", 500);
    // Declared after the store, so it is destroyed first and the transaction ends while the store
    // is still open.
    const Preferences::Transaction underWay(preferences);
    preferences.SetInt("favourite_1002", 1);
    // Clears both the value stored before the transaction and the one written inside it; only the
    // write that follows may remain.
    preferences.DeleteAll();
    preferences.SetInt("favourite_1003", 1);
  }
  EXPECT_EQ(Preferences(file).All(), (Preferences::Values{{"favourite_1003", 1}}));
}

TEST_F(PreferencesTest, AKillKeepsEveryWriteButAnUnfinishedTransaction) {
  const auto buyAndDie = [&] {
    Preferences preferences(file);
    preferences.SetInt("coins", 500);
    const Preferences::Transaction purchase(preferences);
    {
      const Preferences::Transaction inner(preferences);
      // The inner transaction ends at the brace below, but that must not store the 0, as the outer
      // one is still open when the kill comes. The next run therefore reads 500.
      preferences.SetInt("coins", 0);
    }
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(buyAndDie(), testing::KilledBySignal(SIGKILL), "");
  Preferences after(file);
  EXPECT_EQ(after.GetInt("coins"), 500);
  // An unfinished transaction is a normal trace of a kill and does not count as damage.
  EXPECT_FALSE(after.SetAsideFile());
}

TEST_F(PreferencesTest, EachDamagedDatabaseIsSetAsideWhole) {
  // The temporary store closes at the end of the statement, so the file read next is complete. The
  // long value makes it large enough to be halved and overwritten in the middle.
  Preferences(file).SetString("long", std::string(20000, 'x'));
  const std::string whole = *ReadFile(file);
  std::string overwritten = whole;
  // Only bytes 4096 to 8191 change. The file still begins with a valid SQLite header, so the
  // damage lies deeper than a look at the start would show.
  overwritten.replace(4096, 4096, 4096, '\xEE');

  // Keyed by the path set aside: a name used twice would overwrite an entry and leave fewer than
  // 3.
  std::map<std::filesystem::path, std::string> kept;
  for (const std::string& damaged : {std::string(300, '?'), whole.substr(0, whole.size() / 2), overwritten}) {
    ReplaceFile(file, damaged);
    Preferences preferences(file);
    ASSERT_TRUE(preferences.SetAsideFile());
    kept[*preferences.SetAsideFile()] = damaged;
    EXPECT_TRUE(preferences.All().empty());
    preferences.SetInt("coins", 3);
    EXPECT_EQ(Preferences(file).GetInt("coins"), 3);
  }
  EXPECT_EQ(kept.size(), 3u);
  for (const auto& [aside, bytes] : kept) EXPECT_EQ(ReadFile(aside), bytes);
}

TEST_F(PreferencesTest, WhatIsNotADatabaseOfOursIsSetAsideAsItWas) {
  const auto anotherProgram = [](const std::filesystem::path& file) {
    Execute(file, "CREATE TABLE songs (title TEXT); INSERT INTO songs VALUES ('mine')");
  };
  const auto ourOwnTableTwice = [](const std::filesystem::path& file) {
    // Having a table called preferences is not enough for a database to be taken as ours.
    Execute(file, "CREATE TABLE preferences (key TEXT, value); CREATE TABLE preferences2 (key TEXT)");
  };
  const auto emptyFileBesideALog = [](const std::filesystem::path& file) {
    ReplaceFile(file, "");
    // An empty file alone counts as new, but here a log lies beside it, so it must be set aside.
    ReplaceFile(std::filesystem::path(file) += "-wal", std::string(600, 'w'));
  };
  const auto folder = [](const std::filesystem::path& file) {
    // The database's own path becomes a folder with a file in it.
    ReplaceFile(file / "something of the player's", "kept");
  };
  using Make = std::function<void(const std::filesystem::path&)>;
  for (const Make& make :
       {Make(anotherProgram), Make(ourOwnTableTwice), Make(emptyFileBesideALog), Make(folder)}) {
    std::filesystem::remove_all(file.parent_path());
    std::filesystem::create_directories(file.parent_path());
    make(file);
    const TempFolder before;
    // Copied before the store opens, because opening moves the original away and there would be
    // nothing left to compare with.
    std::filesystem::copy(file.parent_path(), before.Path(), std::filesystem::copy_options::recursive);

    Preferences preferences(file);
    ASSERT_TRUE(preferences.SetAsideFile());
    EXPECT_TRUE(preferences.All().empty());
    const auto aside = *preferences.SetAsideFile();
    const auto original = before.Path() / file.filename();
    if (std::filesystem::is_directory(aside)) {
      EXPECT_EQ(ReadFile(aside / "something of the player's"), "kept");
    } else {
      EXPECT_EQ(ReadFile(aside), ReadFile(original));
    }
    preferences.SetInt("coins", 3);
    EXPECT_FALSE(preferences.Failing());
    EXPECT_EQ(Preferences(file).GetInt("coins"), 3);
  }
}

TEST_F(PreferencesTest, AnEmptyFileThatAFullDiskLeftHeldNoSave) {
  {
    // Outlives the store declared after it, so the disk is still full while that store closes.
    const FullDisk full;
    Preferences first(file);
    first.SetInt("coins", 1);
    EXPECT_TRUE(first.WantsRoom());
  }
  // Makes sure the full disk really left an empty file, or the rest would prove nothing.
  ASSERT_EQ(std::filesystem::file_size(file), 0u);
  Preferences second(file);
  EXPECT_FALSE(second.SetAsideFile());
  second.SetInt("coins", 2);
  EXPECT_FALSE(second.Failing());
  EXPECT_EQ(Preferences(file).GetInt("coins"), 2);
}

// The frames of a log: where each begins, and whether it belongs to the log's present run.
std::vector<std::pair<std::size_t, bool>> Frames(std::string_view log) {
  // Reads four bytes as a big-endian number, the order SQLite uses in its log whatever the
  // machine.
  const auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(log[at + i]);
    return value;
  };
  // An entry is a 24-byte header and one page, and the page size stands at byte 8 of the log. With
  // pages of 4096 bytes an entry takes 4120, and entries begin at 32, 4152 and so on. An
  // incomplete one at the end is left out.
  const std::size_t frame = 24 + word(8);
  std::vector<std::pair<std::size_t, bool>> frames;
  for (std::size_t at = 32; at + frame <= log.size(); at += frame) {
    // The log's header holds 8 bytes of salt that change when the log starts again, and each entry
    // repeats those of its own run. Entries left from an earlier run therefore differ.
    frames.emplace_back(at, log.substr(at + 8, 8) == log.substr(16, 8));
  }
  return frames;
}

TEST_F(PreferencesTest, ATornLastEntryOfALogThatStartedAgainLosesNothing) {
  // Enough writes for the log to be taken into the database and begun again from the top, over its old
  // frames.
  const auto die = [&] {
    Preferences preferences(file);
    for (int coins = 0; coins < 1500; ++coins) preferences.SetInt("coins", coins);
    preferences.SetInt("coins", 777);
    preferences.SetInt("stars", 5);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(die(), testing::KilledBySignal(SIGKILL), "");
  const std::string whole = *ReadFile(log);
  const auto frames = Frames(whole);
  // The first entry of the earlier run; the one before it is the last that was written.
  const auto end = std::ranges::find(frames, false, &std::pair<std::size_t, bool>::second);
  ASSERT_NE(end, frames.end()) << "the log did not start again";
  ASSERT_GE(end - frames.begin(), 2);
  // The distance between two entries less the 24-byte header is the page size.
  const std::size_t page = end->first - (end - 1)->first - 24;

  // A kill between the header of an entry and its page leaves the page of the earlier run under it.
  const struct {
    const char* torn;
    std::size_t frame;
    bool damaged;
  } cases[] = {
      {"the last entry", (end - 1)->first, false},
      {"an entry before the last", (end - 2)->first, true},
  };
  const TempFolder before;
  std::filesystem::copy(file.parent_path(), before.Path(), std::filesystem::copy_options::recursive);
  for (const auto& [torn, frame, damaged] : cases) {
    SCOPED_TRACE(torn);
    std::filesystem::remove_all(file.parent_path());
    // Opening the store changes the database and the log, so each case starts from a new copy of
    // both.
    std::filesystem::copy(before.Path(), file.parent_path(), std::filesystem::copy_options::recursive);
    std::string bytes = whole;
    // Keeps the entry's header and puts an old page under it, so the checksum in the header no
    // longer matches the page.
    bytes.replace(frame + 24, page, whole, end->first + 24, page);
    ReplaceFile(log, bytes);
    Preferences preferences(file);
    EXPECT_EQ(preferences.SetAsideFile().has_value(), damaged);
    if (!damaged) {
      EXPECT_EQ(preferences.GetInt("coins"), 777);
    }
    EXPECT_EQ(preferences.Find("stars"), nullptr);
  }
}

TEST_F(PreferencesTest, ADamagedLogLosesOnlyItsLastWriteAndIsCopiedAside) {
  WriteAndDie({{"coins", 1}, {"stars", 2}});
  std::string bytes = *ReadFile(log);
  ASSERT_GT(bytes.size(), 5000u);

  // Cut short, as a kill in the middle of a write leaves it: nothing finished is lost.
  ReplaceFile(log, bytes.substr(0, bytes.size() - 100));
  {
    Preferences cut(file);
    EXPECT_FALSE(cut.SetAsideFile());
    EXPECT_EQ(cut.GetInt("coins"), 1);
  }

  // A new killed run is needed, because the store above closed normally and the log must be full
  // again.
  WriteAndDie({{"coins", 1}, {"stars", 2}});
  bytes = *ReadFile(log);
  // The log keeps its length and only one byte of its last page changes, so the checksum is what
  // gives the damage away.
  bytes[bytes.size() - 100] ^= 0x5A;
  ReplaceFile(log, bytes);
  Preferences damaged(file);
  ASSERT_TRUE(damaged.SetAsideFile());
  EXPECT_EQ(damaged.GetInt("coins"), 1);
  EXPECT_EQ(damaged.Find("stars"), nullptr);
  // The log is set aside with the database under the matching name, with the damaged byte still in
  // it.
  EXPECT_EQ(ReadFile(std::filesystem::path(*damaged.SetAsideFile()) += "-wal"), bytes);
}

TEST_F(PreferencesTest, ValuesOfTheWrongKindAreReportedAndTheRestIsKept) {
  Preferences(file).SetInt("coins", 40);
  // A blob is none of the three types, and 4000000000 is above 2147483647, the largest 32-bit int.
  // Ann is a proper value that has to survive beside them.
  Execute(file, "INSERT INTO preferences VALUES ('picture', x'00ff'), ('huge', 4000000000), ('name', 'Ann')");
  Preferences preferences(file);
  ASSERT_TRUE(preferences.SetAsideFile());
  const Preferences::Values kept{{"coins", 40}, {"name", "Ann"}};
  EXPECT_EQ(preferences.All(), kept);
  EXPECT_EQ(Preferences(*preferences.SetAsideFile()).All().size(), 2u);

  std::filesystem::remove(*preferences.SetAsideFile());
  Preferences again(file);
  // The first opening already removed the bad rows from the database, so this one finds nothing
  // wrong.
  EXPECT_FALSE(again.SetAsideFile());
  const int& reports = Count(again.onDamageFound);
  // The text under this key is read as an int: the default comes back and the damage is reported.
  // The wrong read on the next line adds no second report.
  EXPECT_EQ(again.GetInt("name", 5), 5);
  EXPECT_EQ(again.FindAs<std::string>("coins"), nullptr);
  EXPECT_EQ(again.GetString("name"), "Ann");
  EXPECT_EQ(reports, 1);
  ASSERT_TRUE(again.SetAsideFile());
  EXPECT_EQ(Preferences(*again.SetAsideFile()).All(), kept);
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndCaughtUpWith) {
  Preferences preferences(file);
  const int& reports = Count(preferences.onWriteFailed);
  {
    const FullDisk full;
    preferences.SetInt("coins", 1);
    preferences.SetInt("stars", 2);
  }
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(preferences.Failing());
  EXPECT_TRUE(preferences.WantsRoom());
  // Values that could not be stored are still served from memory.
  EXPECT_EQ(preferences.GetInt("stars"), 2);

  // One write that succeeds also brings the earlier two to the disk, so file and memory agree
  // again.
  preferences.SetInt("crowns", 3);
  EXPECT_FALSE(preferences.Failing());
  EXPECT_EQ(Preferences(file).All(), preferences.All());
}

TEST_F(PreferencesTest, WhatWaitsInMemoryIsStoredWhenRoomComesBackWithoutAnotherWrite) {
  Preferences preferences(file);
  const int& caughtUp = Count(preferences.onCaughtUp);
  {
    const FullDisk full;
    preferences.SetInt("coins", 55);
    preferences.StoreAgain();
    EXPECT_TRUE(preferences.Failing());
  }
  // Opened as a second store, which sees only what reached the disk.
  EXPECT_TRUE(Preferences(file).All().empty());
  {
    // Nothing is stored in the middle of a transaction, even when there is room.
    const Preferences::Transaction together(preferences);
    preferences.StoreAgain();
    EXPECT_TRUE(preferences.Failing());
  }
  // The end of the transaction stored what was waiting, without a further write or call.
  EXPECT_FALSE(preferences.Failing());
  EXPECT_EQ(caughtUp, 1);
  // Nothing waits any more, so calling again must not report a second catching up.
  preferences.StoreAgain();
  EXPECT_EQ(caughtUp, 1);
  EXPECT_EQ(Preferences(file).GetInt("coins"), 55);
}

TEST_F(PreferencesTest, WorksFromMemoryWhereNoFolderCanBeMade) {
  // A plain file at the folder's path makes creating the folder fail, whoever runs the test.
  ReplaceFile(file.parent_path(), "a file in the folder's place");
  Preferences preferences(file);
  preferences.SetInt("coins", 1);
  EXPECT_TRUE(preferences.Failing());
  // No room would bring it back.
  EXPECT_FALSE(preferences.WantsRoom());
  EXPECT_FALSE(preferences.SetAsideFile());
  EXPECT_EQ(preferences.GetInt("coins"), 1);
}

}  // namespace
}  // namespace lanefall
