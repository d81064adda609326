/*
 * Checks the small helpers one by one: log levels, file replacement, device type, and the parsing
 * of colours, angles and scripts. The file test runs as one sequence, in which each step relies on
 * the files the step before it left.
 */
#include "core/game_log.h"
#include "core/util/device_type_checker.h"
#include "core/util/file_utility.h"
#include "core/util/game_utility.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using UtilitiesTest = CoreTest;

TEST_F(UtilitiesTest, TheLogPrintsFromItsLevelUp) {
  GameLog::SetDebugLevel(EDebugLevel::Warn);
  GameLog::Warn("{} lanes", 4);
  GameLog::Info("hidden");
  // Exception ranks above Error, so the warning is still the newest line.
  GameLog::SetDebugLevel(EDebugLevel::Exception);
  GameLog::Error("hidden");
  EXPECT_EQ(LogLineBack(0), "[WARN]--4 lanes");
}

TEST_F(UtilitiesTest, RenamingReplacesAFileUnlessTheSourceIsMissing) {
  using namespace FileUtility;
  const Path partial = GetWritablePath("new/song.part");
  const Path song = GetWritablePath("new/song");
  ASSERT_TRUE(SafeWriteAllBytes(song, "old"));
  // A missing source counts as success and leaves the target as it was.
  EXPECT_TRUE(SafeRenameFile(partial, song));
  EXPECT_EQ(LoadFile("new/song", false), "old");

  ASSERT_TRUE(SafeWriteAllBytes(partial, "fresh"));
  // The parent here is a file, so the move fails. It must leave the source in place, because the
  // later rename uses it.
  EXPECT_FALSE(SafeRenameFile(partial, song / "under a file"));
  EXPECT_FALSE(SafeWriteAllBytes(song / "under a file", ""));
  EXPECT_TRUE(SafeRenameFile(partial, song));
  EXPECT_EQ(LoadFile(song, true), "fresh");
  EXPECT_FALSE(LoadFile(partial, true));
}

TEST_F(UtilitiesTest, APhoneIsSmallOrSlender) {
  using enum ENUM_Device_Type;
  EXPECT_EQ(DeviceTypeChecker::GetDeviceType({1080, 1920}, 400), Phone);
  // At 200 dots per inch the diagonal is about 12.9 inches, so the ratio of 2.17 decides. The pad
  // below has 9.7 inches and a ratio of 1.33.
  EXPECT_EQ(DeviceTypeChecker::GetDeviceType({1080, 2340}, 200), Phone);
  EXPECT_EQ(DeviceTypeChecker::GetDeviceType({1536, 2048}, 264), Pad);
}

TEST_F(UtilitiesTest, ReadsColoursAnglesAndScripts) {
  using namespace GameUtility;
  EXPECT_EQ(HexToColor("ff0000"), Color::FromHex(0xFF0000));
  EXPECT_EQ(HexToColor("#12345"), kClear);
  // Angles are brought into the range from -180 up to but not including 180; -630 plus two turns
  // is 90.
  EXPECT_EQ(GetUsefulAngle(180), -180);
  EXPECT_EQ(GetUsefulAngle(-630), 90);
  EXPECT_TRUE(CheckEastAsia("한국어"));
  EXPECT_FALSE(CheckEastAsia("日本 a"));
}

}  // namespace
}  // namespace lanefall
