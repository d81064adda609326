/*
 * The tests drive scrolling widgets with a simulated finger, or just let time pass, and then read
 * positions. Drags are given in canvas units and turned into pixels, so the expected positions
 * follow directly from the sizes in the templates.
 */
#include "support/ui_test.h"
#include "ui/widgets/carousel.h"

namespace lanefall {
namespace {

class WidgetsTest : public UiTest {
 protected:
  // In units, from the middle of the screen. Leaves the finger down, and at rest.
  void Drag(Vec2 by) {
    const Vec2 from = Engine::Current().ScreenSize() / 2.0f;
    Shared<Input>().FingerDown(0, from);
    // Twenty moves of 5 percent each. The bound lies a little over 1 so that rounding in the sum
    // cannot drop the last one.
    for (float share = 0.05f; share < 1.01f; share += 0.05f) {
      Shared<Input>().FingerMove(0, from + by * share * UIRoot::GetMainCanvasXYScaler());
      Frame();
    }
    // The pause lets the movement die down, so that a later Lift does not fling the view.
    Step(0.5);
  }
  void Lift() { Shared<Input>().FingerUp(0); }
};

// Cells of 200 units, each taken from the inactive node "Card" as the pattern.
struct Strip : DragScrollLIst {
  explicit Strip(int cards) : cards(cards) {}
  int GetNumberOfCells() override { return cards; }
  float GetCellViewSize(int) override { return 200; }
  ListCell& GetCellView(RecyclingList& list, int) override { return list.TakeCell(GetNode().Get("Card")); }
  int cards;
};

// The view's middle starts at 400. Pulled by 280 it lies at 680, over card 3, which spans 600 to
// 800; pulled by 480 it lies at 880, over card 4. Four cards just fill the 800 units, so nothing
// is reported.
TEST_F(WidgetsTest, ACarouselSnapsAndReportsItsMiddleCard) {
  const std::tuple<int, float, std::vector<int>> cases[] = {{7, -280, {3}}, {5, -480, {4}}, {4, -280, {}}};
  for (const auto& [cards, pull, expected] : cases) {
    Node& node = Build(R"(<RecyclingList size="800 300" axis="x" loop="true">
                            <ScrollViewForList/><Image/><Node name="Card" active="false"/></RecyclingList>)");
    Strip& strip = node.AddComponent<Strip>(cards);
    std::vector<int> reported;
    strip.OnScrollMoveEnd.Bind(&strip, [&](int index) { reported.push_back(index); });
    Frame();
    Drag({pull, 0});
    Lift();
    Step(1.5);
    EXPECT_EQ(reported, expected) << cards;
    if (!expected.empty()) {
      // A card centred in the view puts the position at a card's middle minus 400, as 700 - 400 =
      // 300, which always leaves 100 over a multiple of 200.
      EXPECT_NEAR(std::fmod(strip.GetNode().Require<ScrollView>().Position(), 200), 100, 0.1);
    }
    // The handler refers to this round's `reported`, so the strip must not live on into the next
    // round.
    node.Destroy();
  }
}

// The outer view can move by 1200 - 1000 = 200. Of the first drag of 500 it takes that much and
// the inner view takes the rest, nearly 300. Dragged back by 450, the inner view returns to 0
// first and what is left moves the outer one.
TEST_F(WidgetsTest, OneDragPassesFromTheOuterViewToTheInnerAndBack) {
  Node& page = Build(R"(<Node size="800 1000">
      <ScrollView name="Outer"><Node name="Content" anchor="top-row" size="0 1200">
        <ScrollView name="Inner" inset="0 200 0 0"><Node name="Content" anchor="top-row" size="0 3000"/></ScrollView>
      </Node></ScrollView>
      <Image name="Cover"><ScrollerSwitcher parent="Outer" child="Inner"/></Image></Node>)");
  const ScrollView &outer = page.Get<ScrollView>("Outer"), &inner = page.Get<ScrollView>("Inner");
  Drag({0, 500});
  Lift();
  Step(0.5);
  EXPECT_NEAR(outer.Position(), 200, 1);
  EXPECT_GT(inner.Position(), 200);
  Drag({0, -450});
  EXPECT_NEAR(inner.Position(), 0, 1);
  EXPECT_LT(outer.Position(), 100);
}

// A text that fits stays put and its copy stays empty. A longer one runs to the left with the copy
// behind it; once out of sight it is placed behind the copy, 100 units after its end, which is
// when its x turns positive again.
TEST_F(WidgetsTest, OnlyATextWiderThanItsBoxRuns) {
  Node& box = Build(R"(<ScrollUIText size="300 60" selfText="A" childText="B" speed="400">
      <Text name="A" anchor="left" size="0 60" text="Short"><SizeFitter axis="x"/></Text>
      <Text name="B" anchor="left" size="0 60"><SizeFitter axis="x"/></Text></ScrollUIText>)");
  const Node &text = box.Get("A"), &copy = box.Get("B");
  Step(0.5);
  EXPECT_EQ(text.AnchoredPosition().x, 0);
  EXPECT_EQ(TextOf(box, "B"), "");

  box.Get<Text>("A").SetText("A title that is far too long for its box");
  Step(0.5);
  EXPECT_LT(text.AnchoredPosition().x, -150);
  EXPECT_EQ(TextOf(box, "B"), TextOf(box, "A"));
  ASSERT_TRUE(StepUntil([&] { return text.AnchoredPosition().x > 0; }, 5));
  EXPECT_NEAR(text.AnchoredPosition().x - copy.AnchoredPosition().x, copy.Size().x + 100, 8);
}

}  // namespace
}  // namespace lanefall
