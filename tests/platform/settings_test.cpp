/*
 * Checks how settings are put together from defaults, the user's file and the command line, and
 * how mistakes in them are reported. The fixture points the configuration folder at a temporary
 * one, so that UserSettingsFile and the desktop's folder list are files the tests write
 * themselves. Read then runs the command-line reader on the fixture's settings and keeps its error
 * text for the checks. Those settings are not reset between calls, so values from one Read remain
 * for the next.
 */
#include "platform/settings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/temp_folder.h"
#include "engine/storage/files.h"
#include "platform/command_line.h"
#include "platform/folders.h"
#include "platform/local/host_facts.h"

namespace lanefall {
namespace {

using testing::HasSubstr;

class SettingsTest : public testing::Test {
 protected:
  // The variable belongs to the whole process, so the destructor removes it again before another
  // test can pick up a deleted folder.
  SettingsTest() { setenv("XDG_CONFIG_HOME", temp.Path().c_str(), 1); }
  ~SettingsTest() override { unsetenv("XDG_CONFIG_HOME"); }

  // Returns nothing when the program may go on, and otherwise the status to end with: 0 after
  // help, 2 after a mistake. EXPECT_FALSE on the result therefore asks for no status at all; a
  // status of 0 would fail it. The program's name is put in front because arguments start at index
  // 1.
  std::optional<int> Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "lanefall");
    testing::internal::CaptureStderr();
    const auto status =
        ReadCommandLine(static_cast<int>(arguments.size()), arguments.data(), program, settings);
    errors = testing::internal::GetCapturedStderr();
    return status;
  }

  TempFolder temp;
  ProgramInfo program{.name = "lanefall"};
  Settings settings = RepeatableSettings();
  std::string errors;
};

TEST_F(SettingsTest, TheCommandLineOverridesTheFileWhichOverridesTheDefaults) {
  ReplaceFile(UserSettingsFile(), R"(
    seed = 5
    ads = "empty"
    browser = true
    clock = 2027-01-02T03:04:05
    [device]
    country = "br"
  )");
  // The seed is 5 in the file and 9 here, so 9 wins. An assignment is split at its first equals
  // sign, which leaves "/a=b" whole as the value of data.
  ASSERT_FALSE(Read({"--set", "seed=9", "--set", "data=/a=b", "--set", "device.network=mobile"})) << errors;
  EXPECT_EQ(settings.seed, 9u);
  EXPECT_EQ(settings.data, "/a=b");
  EXPECT_EQ(settings.device.network, Reachability::Mobile);
  EXPECT_EQ(settings.ads, AdsSetting::Empty);
  EXPECT_TRUE(settings.browser);
  using namespace std::chrono;
  EXPECT_EQ(settings.clock, local_days(2027y / 1 / 2) + 3h + 4min + 5s);
  EXPECT_EQ(settings.device.country, "BR");
  // Neither the file nor the command line names a language, so this is the default showing
  // through.
  EXPECT_EQ(settings.device.language, "English");
}

TEST_F(SettingsTest, AMistakeIsNamedAndEndsWithStatusTwo) {
  // Among these are a day that does not exist, a date without a time and a name without a value.
  // For the last one find returns npos, and substr then gives the whole text as the name to look
  // for.
  for (const std::string wrong : {"colour=red", "screen=540", "screen=0x960", "seed=-1", "seed=1x",
                                  "ads=full", "clock=2026-02-30T10:00:00", "clock=2026-06-15",
                                  "clock=", "server=ftp://a", "device.country=USA", "device.network"}) {
    EXPECT_EQ(Read({"--set", wrong.c_str()}), 2) << wrong;
    EXPECT_THAT(errors, HasSubstr(wrong.substr(0, wrong.find('='))));
  }
  EXPECT_EQ(Read({"--frobnicate"}), 2);
  // A file named on the command line must exist, whereas the user's own file may be missing, as it
  // is in the calls above.
  EXPECT_EQ(Read({"--settings", "/no/such.toml"}), 2);

  ReplaceFile(UserSettingsFile(), "seed = 1\nseed == 2");
  EXPECT_EQ(Read({}), 2);
  EXPECT_THAT(errors, HasSubstr("settings.toml:2"));
  // The broken file is still there; it does no harm now because it is no longer read.
  program.readsUserSettings = false;
  EXPECT_FALSE(Read({}));
}

// A key of the wrong form is refused by name, and is not shown back.
TEST_F(SettingsTest, TheServiceKeysMustHaveTheirForms) {
  // The first form is 86 characters long and the second is 32 hexadecimal digits in either case.
  // The refused values differ from an accepted one by one character too few, one too many or one
  // of the wrong kind.
  const std::string key86(86, 'k'), hex32 = "0123456789abcdefABCDEF0123456789";
  const struct {
    std::string assignment;
    bool accepted;
  } cases[] = {{"key.mediation=" + key86, true},
               {"key.mediation=" + std::string(84, '_') + "-9", true},
               {"key.mediation=" + key86.substr(1), false},
               {"key.mediation=" + key86 + "k", false},
               {"key.mediation=" + key86.substr(1) + "!", false},
               {"key.analytics=" + hex32, true},
               {"key.analytics=" + hex32.substr(1), false},
               {"key.analytics=" + hex32.substr(1) + "g", false},
               {"key.analytics=", false}};
  for (const auto& [assignment, accepted] : cases) {
    errors.clear();
    const std::string key = assignment.substr(0, assignment.find('='));
    if (accepted) {
      EXPECT_FALSE(Read({"--set", assignment.c_str()})) << assignment;
      continue;
    }
    EXPECT_EQ(Read({"--set", assignment.c_str()}), 2) << assignment;
    EXPECT_THAT(errors, HasSubstr(key));
    const std::string value = assignment.substr(key.size() + 1);
    // Every text contains the empty string, so the check below would fail for the case without a
    // value.
    if (!value.empty()) {
      EXPECT_THAT(errors, testing::Not(HasSubstr(value)));
    }
  }
}

TEST_F(SettingsTest, AFileThatIsNotTomlNamesItsLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"seed = 1\n[|\n", "settings.toml:2"},
      {"[.]", "settings.toml:1"},
      {"ads = \"fill\"\n\n[\nseed = 2", "settings.toml:3"},
      {"[[ .a]]\n", "settings.toml:1"},
      {"[device]\n[device.]\n", "settings.toml:2"},
      {"seed = 1\n[", "settings.toml:2"},
      // Letters that the reader's tables of Unicode once left to chance.
      {"seed = 1\nsé = 2\n", "settings.toml:2"},
      {"Z\uFEF2", "settings.toml:1"}};
  for (const auto& [text, where] : cases) {
    ReplaceFile(UserSettingsFile(), text);
    EXPECT_EQ(Read({}), 2) << text;
    EXPECT_THAT(errors, HasSubstr(where)) << text;
  }
}

// Every setting is one value: a list or a table, even an empty one, is refused by its kind, whatever key it
// stands at, and never printed.
TEST_F(SettingsTest, AListOrATableIsNamedAndRefused) {
  // The key is expected with its full path, so country under [device] is reported as
  // 'device.country'. A header such as [seed] makes a table just as braces do.
  const struct {
    std::string_view text, key, kind;
  } cases[] = {
      {"seed = [0.1]", "'seed'", "a list"},
      {"data = [\"a\", \"b\"]", "'data'", "a list"},
      {"[device]\ncountry = [[], [1]]", "'device.country'", "a list"},
      {"[seed]", "'seed'", "a table"},
      {"seed = {}", "'seed'", "a table"},
      {"seed = { a = 1 }", "'seed'", "a table"},
      {"[device.language]\nname = \"English\"", "'device.language'", "a table"},
  };
  for (const auto& [text, key, kind] : cases) {
    ReplaceFile(UserSettingsFile(), text);
    EXPECT_EQ(Read({}), 2) << text;
    EXPECT_THAT(errors, HasSubstr(fmt::format("bad value for the setting {}: {}", key, kind))) << text;
  }
}

TEST_F(SettingsTest, HelpListsTheKeys) {
  // Help goes to the standard output. Read captures only the error stream, so the two captures do
  // not collide.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read({"--help"}), 0);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("device.pictures"));
}

TEST_F(SettingsTest, TheMusicFolderIsTheOneThatTheDesktopNames) {
  // The list lies directly in the configuration folder, which the fixture has set to the temporary
  // one.
  ReplaceFile(temp.Path() / "user-dirs.dirs", "# comment\nXDG_MUSIC_DIR=\"/srv/Musik\"\n");
  EXPECT_EQ(Folders(settings).music, "/srv/Musik");
}

TEST(HostFacts, ALocaleGivesALanguageAndACountry) {
  // What follows a dot or an at sign is ignored. Chinese needs the country to choose between its
  // two scripts, and a locale that names no language falls back to English with an empty country.
  const std::array<const char*, 3> cases[] = {
      {"pt_BR.UTF-8", "Portuguese", "BR"},  {"de_AT@euro", "German", "AT"},
      {"zh_CN", "ChineseSimplified", "CN"}, {"zh_TW", "ChineseTraditional", "TW"},
      {"C.UTF-8", "English", ""},           {"", "English", ""}};
  for (const auto& [locale, language, country] : cases) {
    EXPECT_EQ(LanguageOfLocale(locale), language);
    EXPECT_EQ(CountryOfLocale(locale), country);
  }
}

}  // namespace
}  // namespace lanefall
