/*
 * Converts text between logical and visual order and edits it by whole characters, checked by
 * comparing results with expected strings.
 */
#include "engine/text/unicode.h"

#include <gtest/gtest.h>

namespace lanefall {
namespace {

TEST(Unicode, VisualOrder) {
  // For example beh, yeh, teh becomes the final teh, the middle yeh and the initial beh, read from
  // the left: each letter takes its joined form and the order turns round.
  const struct {
    const char* what;
    std::u32string logical, visual;
  } cases[] = {
      {"accents are composed", U"\u200EVie\u0323\u0302t", U"\u200EVi\u1EC7t"},
      {"Arabic is joined and reversed", U"\u0628\u064A\u062A", U"\uFE96\uFEF4\uFE91"},
      {"lam and alef become one", U"\u0633\u0644\u0627\u0645", U"\uFEE1\uFEFC\uFEB3"},
      {"a vowel stays on its letter", U"\u0628\u064E\u062A", U"\uFE96\uFE91\u064E"},
      {"digits keep their order, brackets mirror", U"\u200F\u0628 (12)", U"(12) \uFE8F\u200F"},
      {"a mark sets the direction", U"\u200E\u0628 ab", U"\u200E\uFE8F ab"},
      {"paragraphs keep their order", U"\u0628 ab\n\ncd \u062A", U"ab \uFE8F\n\ncd \uFE95"},
      {"a tag follows its letters", U"\u0628 <color=#FFD200>25</color> \u062A",
       U"\uFE95 <color=#FFD200>25</color> \uFE8F"},
  };
  for (const auto& [what, logical, visual] : cases)
    EXPECT_EQ(ToUtf32(ToVisualOrder(ToUtf8(logical))), visual) << what;
}

TEST(Unicode, CaseAndEditingGoByCharactersNotBytes) {
  // The capital sharp s folds to ss, and a composed ü equals a u with a separate accent.
  EXPECT_EQ(FoldCase("STRAẞE Für"), FoldCase("strasse FU\u0308R"));
  // Turkish has a dotted capital for i, so the language changes the result.
  EXPECT_EQ(ToUpperCase("iyi", "tr"), "İYİ");
  EXPECT_EQ(ToTitleCase("éTÉ gai"), "Été Gai");
  EXPECT_EQ(FirstCharacters("日本語", 2), "日本");
  // The stray byte gives one replacement character and the cut-off sequence of two bytes gives one
  // more.
  EXPECT_EQ(ToUtf32("a\xFF\xE6\x97"), U"a\uFFFD\uFFFD");

  std::string typed = "ae\u0301";
  // The e and its separate accent go together.
  RemoveLastLetter(typed);
  EXPECT_EQ(typed, "a");
}

}  // namespace
}  // namespace lanefall
