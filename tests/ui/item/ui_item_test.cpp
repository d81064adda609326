/*
 * The tests fill scroll views with items made from prefabs or from children already in place, and
 * check what is left after adding, replacing and removing. A list addresses its items by position,
 * or by name once bUseKey is set. The font test stands apart and only looks fonts up by language
 * and style.
 */
#include "support/ui_test.h"
#include "ui/item/ui_scroll_view.h"
#include "ui/text/spare_languages.h"

namespace lanefall {
namespace {

// Expects an int as its data; std::any_cast throws on any other type, so the lists below are
// filled with ints.
struct Row : UIScrollViewItem {
  std::string PrefabName() const override { return "UIResourceBar"; }
  void OnUpdate() override { Control("coinText")->Require<Text>().SetNumber(std::any_cast<int>(Data())); }
};

using UIItemTest = UiTest;

// Removing from 3 on leaves 1, 2, 3, and removing from 7 on does nothing. With 6 added and the
// first gone, 2, 3 and 6 remain, three rows of 100. Remove matches "last" with "Last", while
// GetItem does not.
TEST_F(UIItemTest, AListHoldsOneItemForEachEntry) {
  UIScrollView<Row> list(nullptr);
  list.SetElementSize({900, 100});
  list.AddItems(std::vector{1, 2, 3, 4, 5});
  list.RemoveRange(3);
  list.RemoveRange(7);
  list.AddItem(6, "Last");
  EXPECT_TRUE(list.Remove(list.At(0)));
  Frame();
  EXPECT_EQ(TextOf(*list.At(0).SelfObject(), "CoinText"), "2");
  EXPECT_EQ(list.ItemList()->Size().y, 300);
  EXPECT_EQ(list.GetItem("last"), nullptr);
  EXPECT_TRUE(list.Remove("last"));
  EXPECT_EQ(list.ItemCount(), 2);
}

// The second "Chosen" takes the place of the first. By position nothing can be reached:
// RemoveAt(0) leaves the item alone and IndexOf gives -1.
TEST_F(UIItemTest, InAListByNamesAnItemReplacesItsNamesakeAndHasNoPlace) {
  UIScrollView<UILanguageItem> list(nullptr);
  list.bUseKey = true;
  list.AddItem(std::string("French_Français"), "Chosen");
  const UILanguageItem& item = *list.AddItem(std::string("German_Deutsch"), "Chosen");
  list.RemoveAt(0);
  ASSERT_EQ(list.ItemCount(), 1);
  EXPECT_EQ(list.IndexOf(item), -1);
  EXPECT_EQ(TextOf(*item.SelfObject(), "NameText"), "Deutsch");
  list.Clear();
  EXPECT_EQ(list.ItemCount(), 0);
}

// A style past the fourth takes the fourth; a style or a language without a font, the default one.
TEST_F(UIItemTest, AFontGroupGivesItsLanguageAFontForEachStyle) {
  // Russian has two groups and the first one counts, so its style 0 is the plain font and not the
  // icons. Thai lists a single font, so its style 2 falls back to the default.
  const FontManager& fonts = Build(R"(<FontManager defaultFont="bold">
      <group language="Russian" fonts="plain plainBold regular icons"/><group language="Thai" fonts="regular"/>
      <group language="Russian" fonts="icons"/></FontManager>)")
                                 .Require<FontManager>();
  const std::tuple<std::string_view, int, Font> cases[] = {
      {"Russian", 0, Font::Default}, {"Russian", 1, Font::DefaultBold}, {"Russian", 9, Font::Icons},
      {"Thai", 0, Font::Regular},    {"Thai", 2, Font::Bold},           {"German", 0, Font::Bold}};
  for (const auto& [language, style, font] : cases)
    EXPECT_EQ(fonts.GetFont(language, style), font) << language << style;
}

// The first entry takes the child "row", which matches Row but for case. The second meets "Other"
// and gets null, and the third finds no child left, so it gets a new one at index 2.
TEST_F(UIItemTest, AListReusesOnlyChildrenNamedAfterItsItems) {
  UIScrollView<Row> list(Build(R"(<Node><Node name="ItemsList">
      <Node name="row"><Text name="CoinText" active="false"/></Node><Node name="Other"/></Node></Node>)"),
                         nullptr);
  const std::vector<Row*> rows = list.AddItems(std::vector{1, 2, 3}, true);
  ASSERT_THAT(rows, testing::ElementsAre(testing::NotNull(), nullptr, testing::NotNull()));
  EXPECT_EQ(TextOf(*list.ItemList(), "row/CoinText"), "1");
  EXPECT_EQ(rows[2]->SelfObject()->SiblingIndex(), 2);
}

}  // namespace
}  // namespace lanefall
