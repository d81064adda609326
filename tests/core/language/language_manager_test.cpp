/*
 * These tests cover how the language is chosen and how a text is looked up, formatted and prepared
 * for display. The fixture supplies a small table with seven languages. Its gaps are deliberate
 * parts of the cases, as they drive the fallback to English and to the key. The choice is kept in
 * the preferences, which outlive a Restart, while the device language is used when nothing is
 * stored. Many expectations depend on the language set just before them, so the order of lines
 * within a test matters.
 */
#include "core/language/language_manager.h"

#include "engine/storage/preferences.h"
#include "engine/text/fonts.h"
#include "engine/text/unicode.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using Format = LanguageManager::TextFormatting;

class LanguageTest : public CoreTest {
 protected:
  LanguageTest() {
    // The row "pair" ends after English, and "rare" has a text in Arabic alone.
    texts["Translator/Languages"] = Table(
        "Key|English|French|Portuguese|ChineseSimplified|Arabic|Turkish|ChineseTraditional\n"
        "play|Play it|L’écoute|Jogar|开始|العب|izle|開始\n"
        "pair|A and B\n"
        "rare|||||نادر");
  }
  void LaunchIn(const std::string& systemLanguage) {
    settings.device.language = systemLanguage;
    Restart();
  }
};

// The first launch stores French, so the second ignores that the device now says Arabic.
TEST_F(LanguageTest, StartsInTheSystemsLanguageAndThenInTheStoredOne) {
  LaunchIn("French");
  EXPECT_EQ(LanguageManager::GetString("play"), "L’écoute");
  LaunchIn("Arabic");
  EXPECT_EQ(LanguageManager::UsedLanguage(), "French");
}

TEST_F(LanguageTest, AnEarlyUseDoesNotLoseThePlayersLanguage) {
  Shared<Preferences>().SetString(RecordKey::kUsedLanguage, "French");
  // Until the configuration is loaded there are no texts, and English is reported for the time
  // being. That must not be written to the preferences, or French would be lost when loading
  // finishes.
  Launch::Instance().isConfigFinish = false;
  EXPECT_EQ(LanguageManager::GetValidatedString("play"), "");
  EXPECT_EQ(LanguageManager::UsedLanguage(), "English");
  Launch::Instance().isConfigFinish = true;
  EXPECT_EQ(LanguageManager::UsedLanguage(), "French");
}

TEST_F(LanguageTest, NamesAndCodesLeadToALanguageThatHasTexts) {
  LanguageManager::UseLanguage("English");
  Object listener;
  std::string announced;
  LanguageManager::LanguageChanged().Bind(&listener, [&](const std::string& name) { announced = name; });
  // Hebrew and German are real languages without a column here, so English takes over. "Key" is
  // the heading of the first column and must not pass for a language.
  const std::pair<const char*, std::string> cases[]{{"pt-br", "Portuguese"}, {"Chinese", "ChineseSimplified"},
                                                    {"ar", "Arabic"},        {"zh-HK", "ChineseTraditional"},
                                                    {"SA", "English"},       {"Hebrew", "English"},
                                                    {"fr-CA", "French"},     {"German", "English"},
                                                    {"Key", "English"}};
  for (const auto& [asked, used] : cases) {
    LanguageManager::UseLanguage(asked);
    EXPECT_EQ(LanguageManager::UsedLanguage(), used) << asked;
    // Listeners and the preferences get the language really in use, not the one asked for: after
    // "German" both hold English.
    EXPECT_EQ(announced, used);
    EXPECT_EQ(Shared<Preferences>().GetString(RecordKey::kUsedLanguage), used);
    EXPECT_EQ(LanguageManager::RightToLeft(), used == "Arabic");
    EXPECT_EQ(LanguageManager::IsAsianLanguageSelected(), used.starts_with("Chinese"));
  }
}

TEST(LanguageCodesTest, NameTheLanguagesTheyStandFor) {
  // Upper and lower case do not matter. A region is ignored except for Chinese, where it selects
  // the script. A code that stands for no language, such as SA, comes back unchanged, and so does
  // a full name like French. Whether the language has texts plays no part here, so "he" gives
  // Hebrew.
  const std::pair<const char*, const char*> cases[]{{"zh", "ChineseSimplified"},
                                                    {"ZH-HANS", "ChineseSimplified"},
                                                    {"zh-CN", "ChineseSimplified"},
                                                    {"ZH-SG", "ChineseSimplified"},
                                                    {"zh-hk", "ChineseTraditional"},
                                                    {"zh-TW", "ChineseTraditional"},
                                                    {"ZH-MO", "ChineseTraditional"},
                                                    {"ZH-HANT", "ChineseTraditional"},
                                                    {"AR", "Arabic"},
                                                    {"ar", "Arabic"},
                                                    {"SA", "SA"},
                                                    {"pt-BR", "Portuguese"},
                                                    {"UK", "Ukrainian"},
                                                    {"he", "Hebrew"},
                                                    {"en-GB", "English"},
                                                    {"Chinese", "ChineseSimplified"},
                                                    {"French", "French"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(LanguageNameOf(code), name) << code;
}

TEST_F(LanguageTest, AMissingTextFallsBackToEnglishAndThenToItsKey) {
  LanguageManager::UseLanguage("French");
  EXPECT_EQ(LanguageManager::GetString("pair"), "A and B");
  // Neither French nor English has this text, so the key comes back, without the upper case that
  // was asked for.
  EXPECT_EQ(LanguageManager::GetString("rare", Format::ForceUpperCase), "rare");
  // The same gap gives an empty string with this format.
  EXPECT_EQ(LanguageManager::GetString("rare", Format::ForceTileCase), "");
  // One entry stands for both lookups.
  EXPECT_EQ(Shared<Problems>().All(), std::vector<std::string>{"missing text key: rare"});
}

TEST_F(LanguageTest, FormatsReplacesAndAppends) {
  EXPECT_EQ(LanguageManager::GetString("play", true), "PLAY IT");
  // The added word follows after a space and keeps its own case.
  EXPECT_EQ(LanguageManager::GetString("play", "now", Format::ForceTileCase), "Play It now");
  // Values replace the patterns in pairs, A by AA and B by 2. The 3 has no pattern left and is
  // appended.
  EXPECT_EQ(LanguageManager::GetString("pair", {"A", "B"}, {"AA", "2", "3"}), "AA and 2 3");
  LanguageManager::UseLanguage("Turkish");
  // Turkish has a dotted capital for i, so the upper case must follow the language in use.
  EXPECT_EQ(LanguageManager::GetString("play", true), "İZLE");
}

TEST_F(LanguageTest, ArabicComesOutShapedAndInVisualOrder) {
  LanguageManager::UseLanguage("Arabic");
  // Final beh, medial ain, initial lam, isolated alef.
  EXPECT_EQ(WithoutDirectionMarks(LanguageManager::GetValidatedString("play")), "\uFE90\uFECC\uFEDF\uFE8D");
  // The native name is stored ready for display, so the plain word has to come out equal to it
  // once it is shaped.
  EXPECT_EQ(WithoutDirectionMarks(LanguageManager::ValidateText("العربية")),
            LanguageManager::GetNatvieLangName("Arabic"));
  // In a right-to-left line the exclamation mark moves to the left end, while the Latin word keeps
  // its order. English leaves the text alone.
  EXPECT_EQ(WithoutDirectionMarks(LanguageManager::ValidateText("Go!")), "!Go");
  LanguageManager::UseLanguage("English");
  EXPECT_EQ(WithoutDirectionMarks(LanguageManager::ValidateText("Go!")), "Go!");
}

TEST_F(LanguageTest, AFontCoversALanguageWithoutTheCurlyApostrophe) {
  // A font with the characters below U+0100. That includes é but not the curly apostrophe, U+2019,
  // in the French text, so the apostrophe must be left out of the check. Arabic letters lie far
  // above the limit.
  const auto latin = [](char32_t c) { return c < 0x100; };
  LanguageManager::UseLanguage("French");
  EXPECT_TRUE(LanguageManager::ValidateFont(Font::Regular, latin));
  LanguageManager::UseLanguage("Arabic");
  EXPECT_FALSE(LanguageManager::ValidateFont(Font::Regular, latin));
}

}  // namespace
}  // namespace lanefall
