#include "engine/storage/preferences.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/base/temp_folder.h"
#include "engine/storage/files.h"

namespace lanefall {
namespace {

// While it lives, no file can be written to.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_;
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public testing::Test {
 protected:
  TempFolder temp;
  std::filesystem::path file = temp.Path() / "my data?" / "preferences.db";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns) {
  const std::string awkward("it's\0渠道", 11);
  {
    Preferences first(file);
    first.SetInt("coins", -7);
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
  EXPECT_EQ(second.GetInt("digits", 5), 5);

  second.DeleteAll();
  EXPECT_TRUE(Preferences(file).All().empty());
}

TEST_F(PreferencesTest, ClearingForTheNextStartKeepsLaterWritesFromTheFile) {
  {
    Preferences preferences(file);
    preferences.SetInt("coins", 500);
    const Preferences::Transaction underWay(preferences);
    preferences.SetInt("favourite_1002", 1);
    preferences.DeleteAllForNextStart();
    preferences.SetInt("favourite_1003", 1);
    preferences.DeleteKey("coins");
    EXPECT_EQ(preferences.GetInt("favourite_1003"), 1);
  }
  EXPECT_TRUE(Preferences(file).All().empty());
}

TEST_F(PreferencesTest, AKillKeepsEveryWriteButAnUnfinishedTransaction) {
  const auto buyAndDie = [&] {
    Preferences preferences(file);
    preferences.SetInt("coins", 500);
    const Preferences::Transaction purchase(preferences);
    {
      const Preferences::Transaction inner(preferences);
      preferences.SetInt("coins", 0);
    }
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(buyAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Preferences(file).GetInt("coins"), 500);
}

TEST_F(PreferencesTest, EachDamagedDatabaseIsSetAsideWhole) {
  Preferences(file).SetString("long", std::string(20000, 'x'));
  const std::string whole = *ReadFile(file);
  std::string overwritten = whole;
  overwritten.replace(4096, 4096, 4096, '\xEE');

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

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndCaughtUpWith) {
  Preferences preferences(file);
  Object listener;
  int reports = 0;
  preferences.onWriteFailed.Bind(&listener, [&] { ++reports; });
  {
    const FullDisk full;
    preferences.SetInt("coins", 1);
    preferences.SetInt("stars", 2);
  }
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(preferences.Failing());
  EXPECT_EQ(preferences.GetInt("stars"), 2);

  preferences.SetInt("crowns", 3);
  EXPECT_FALSE(preferences.Failing());
  EXPECT_EQ(Preferences(file).All(), preferences.All());
}

TEST_F(PreferencesTest, WorksFromMemoryWhereNoFolderCanBeMade) {
  ReplaceFile(file.parent_path(), "a file in the folder's place");
  Preferences preferences(file);
  preferences.SetInt("coins", 1);
  EXPECT_TRUE(preferences.Failing());
  EXPECT_FALSE(preferences.SetAsideFile());
  EXPECT_EQ(preferences.GetInt("coins"), 1);
}

}  // namespace
}  // namespace lanefall
