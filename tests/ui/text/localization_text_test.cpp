/*
 * A label holds a key, and its words, font and size follow from that key, the values filled in and
 * the language in use. The tests switch the language or the dictionary and check that all of these
 * are worked out again, and that sizes grow back as well as shrink. Texts are mostly compared
 * without direction marks, which right-to-left languages may add.
 */
#include "ui/text/localization_text.h"

#include "support/ui_test.h"

namespace lanefall {
namespace {

using LocalizedTest = UiTest;

// SetText leaves the key in force, so "Taken" loses its 300 to the keyed words, while SetPlainText
// drops the key and "Plain" keeps its title. "Hidden" is inactive during the switch and has to
// catch up when it is activated.
TEST_F(LocalizedTest, ALanguageSwitchRedrawsEveryKeyedTextButNoneMadePlain) {
  Node& page = Build(R"(<Node><Label name="Keyed" key="play"/><Label name="Hidden" key="play" active="false"/>
                          <Label name="Taken" key="play" active="false"/><Label name="Valued"/>
                          <Label name="Plain" key="play"/></Node>)");
  SetLocalizedText(page.Get<Text>("Valued"), "score");
  page.Get<LocalizationText>("Valued").Refresh({"42"});
  page.Get<Text>("Taken").SetText("300");
  page.Get("Taken").SetActive(true);
  SetPlainText(page.Get<Text>("Plain"), "Clair de Lune");
  EXPECT_EQ(TextOf(page, "Valued"), "Score 42");

  LanguageManager::UseLanguage("Arabic");
  page.Get("Hidden").SetActive(true);
  EXPECT_EQ(page.Get<Text>("Keyed").GetText(), LanguageManager::GetValidatedString("play"));
  EXPECT_EQ(TextOf(page, "Hidden"), TextOf(page, "Keyed"));
  // The value survives the switch. The string is in display order, so the word that is read first
  // stands at the right and 42 comes first.
  EXPECT_EQ(TextOf(page, "Valued"),
            "42 " + WithoutDirectionMarks(LanguageManager::GetValidatedString("score")));
  EXPECT_EQ(TextOf(page, "Taken"), TextOf(page, "Keyed"));
  EXPECT_EQ(TextOf(page, "Plain"), "Clair de Lune");
}

// By default the text wraps and shrinks, below its usual minimum if it must, until the longest
// word fits the 300 units. With wrapping not allowed it stays on one line and overflows.
TEST_F(LocalizedTest, AWordWiderThanItsBoxKeepsALineOfItsOwn) {
  LanguageManager::UseDictionary(
      {{"long", "a supercalifragilisticexpialidocious day"}, {"short", "a fine day"}});
  const struct {
    const char* mode;
    bool whole;
  } cases[] = {{"", true}, {R"(wrapMode="allowed")", true}, {R"(wrapMode="notAllowed")", false}};
  for (const auto& [mode, whole] : cases) {
    Text& text =
        Build(fmt::format(R"(<Text size="300 200" fontSize="40"><LocalizationText key="long" {}/></Text>)",
                          mode))
            .Require<Text>();
    Frame();
    EXPECT_EQ(text.Wraps(), whole) << mode;
    EXPECT_EQ(text.Overflows(), !whole) << mode;
    if (!whole) continue;
    TextLayout layout;
    // A separate layout with the same size and box shows where the lines break: "a", the long
    // word, "day".
    layout.Set(text.GetText(), {.size = text.FittedFontSize(), .wrap = true, .keepWords = true}, {300, 200});
    ASSERT_EQ(layout.LineCount(), 3) << mode;
    EXPECT_EQ(layout.LineText(1), "supercalifragilisticexpialidocious") << mode;
    EXPECT_LT(text.FittedFontSize(), text.MinFontSize()) << "shrunk as far as the word needs";

    // The shrinking must not stick: a text that fits returns to the full 40.
    text.GetNode().Require<LocalizationText>().SetKey("short");
    EXPECT_EQ(text.FittedFontSize(), 40);
  }
}

// Until the configuration is there the label stays empty, but key and values are kept, and the
// next frame writes them. The placeholders go by number, not by place, so 4 and "two" give "two of
// 4".
TEST_F(LocalizedTest, ATextAskedForBeforeTheConfigurationIsOwed) {
  LanguageManager::UseDictionary({{"gain", "{1} of {0}"}});
  Launch::Instance().isConfigFinish = false;
  Node& label = Build("<Label/>");
  SetLocalizedText(label.Require<Text>(), "gain", 4, "two");
  EXPECT_EQ(TextOf(label, "."), "");
  Launch::Instance().isConfigFinish = true;
  Frame();
  EXPECT_EQ(TextOf(label, "."), "two of 4");
}

// GetText returns the words already in display order. Setting that result again must change
// nothing, or a text copied from one label to another would be turned back.
TEST_F(LocalizedTest, ArabicWordsArePutInOrderExactlyOnce) {
  Text& text = Build("<Label/>").Require<Text>();
  SetPlainText(text, "العربية");
  EXPECT_EQ(text.GetText(), kLanguageNativeNames[0]);
  SetPlainText(text, text.GetText());
  EXPECT_EQ(text.GetText(), kLanguageNativeNames[0]);
}

TEST_F(LocalizedTest, AFontThatCannotWriteTheLanguageOrTheWordsGivesWayToThePlainOne) {
  Text& text = Build(R"(<Label key="ok" font="bold" lineSpacing="0.8"/>)").Require<Text>();
  // Languages with and without Latin letters alternate, so the bold font and the spacing of 0.8
  // must come back each time and not just be given up once.
  for (const char* language : {"Russian", "French", "Japanese", "German", "Arabic", "English"}) {
    LanguageManager::UseLanguage(language);
    const bool latin = std::string_view("French German English").find(language) != std::string_view::npos;
    EXPECT_EQ(text.GetFont(), latin ? Font::Bold : Font::DefaultBold) << language;
    EXPECT_EQ(text.LineSpacing(), latin ? 0.8f : 1) << language;
  }
  // The language is English by now, so here it is the Cyrillic value alone that forces the other
  // font.
  text.GetNode().Require<LocalizationText>().Refresh({"Калинка"});
  EXPECT_EQ(text.GetFont(), Font::DefaultBold);
}

// Labels with the same tag take the smallest size that any of them needs, so "Short" shrinks
// although its own words would fit. Once the Chinese words fit, both return to 40.
TEST_F(LocalizedTest, ASizeGroupShrinksTogetherAndGrowsBack) {
  Node& page = Build(R"(<Node><Label name="Short" key="ok" tag="pair" size="420 60" wrap="false"/>
                          <Label name="Long" key="no_ads" tag="pair" size="420 60" wrap="false"/></Node>)");
  Text &brief = page.Get<Text>("Short"), &wordy = page.Get<Text>("Long");
  EXPECT_LT(wordy.FittedFontSize(), 40);
  EXPECT_FALSE(wordy.Overflows());
  EXPECT_EQ(brief.FittedFontSize(), wordy.FittedFontSize());

  LanguageManager::UseLanguage("ChineseSimplified");
  Frame();
  EXPECT_EQ(brief.FittedFontSize(), 40);
  EXPECT_EQ(wordy.FittedFontSize(), 40);
}

}  // namespace
}  // namespace lanefall
