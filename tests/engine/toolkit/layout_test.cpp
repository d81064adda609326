/*
 * Builds small scenes from markup, runs a frame and compares the rectangles that scalers, rows,
 * columns, grids and fitted text end up with. Rectangles are in pixels with y growing upwards, so
 * the first child of a column has the highest y. Later checks in a test build on the changes made
 * before them.
 */
#include "engine/toolkit/layout.h"

#include "engine/toolkit/canvas.h"
#include "engine/toolkit/inspect.h"
#include "engine/toolkit/text.h"
#include "engine/toolkit/toolkit_test.h"

namespace lanefall {
namespace {

using Layout = ToolkitTest;

TEST_F(Layout, ScalerMatchesEitherSideAndFollowsTheScreen) {
  Show(R"(<CanvasScaler name="Ui"/>)");
  engine.SetScreenSize({701, 1402});
  Step();
  // The width stays at 1080 and the screen's ratio gives the height, 1080 × 1402 / 701 = 2160.
  // Match 1 holds the height at 1920 instead, which leaves a width of 960.
  EXPECT_EQ(root->Get("Ui").Size(), Vec2(1080, 2160));
  EXPECT_THAT(RectOf("Ui"), IsRect(0, 0, 701, 1402));
  Get<CanvasScaler>("Ui").SetMatch(1);
  EXPECT_EQ(root->Get("Ui").Size(), Vec2(960, 1920));
}

TEST_F(Layout, RowSharesWhatIsLeftAndSkipsHiddenChildren) {
  Show(R"(<HorizontalLayout name="Row" anchor="bottom-row" size="0 100" padding="10" spacing="20">
            <Node name="Back"><LayoutElement ignore="true"/></Node>
            <Node name="A" size="100 40"/>
            <Node name="B"><LayoutElement flexible="1"/></Node>
            <Node name="C" size="200 0" pivot="0 0"/>
          </HorizontalLayout>)");
  EXPECT_THAT(RectOf("Back"), IsRect(0, 0, 1000, 100));
  EXPECT_THAT(RectOf("A"), IsRect(10, 30, 100, 40));
  // B takes what is left: 1000 − 2 × 10 padding − 2 × 20 spacing − 100 − 200 = 640. The ignored
  // child costs neither width nor a gap.
  EXPECT_THAT(RectOf("B"), IsRect(130, 10, 640, 80));
  EXPECT_THAT(RectOf("C"), IsRect(790, 10, 200, 80));

  root->Get("B").SetActive(false);
  root->Get("Row").SetHeight(200);
  Step();
  // With nothing flexible left the row is centred: 100 + 20 + 200 = 320, so it starts at (1000 −
  // 320) / 2 = 340.
  EXPECT_THAT(RectOf("A"), IsRect(340, 80, 100, 40));
  EXPECT_THAT(RectOf("C"), IsRect(460, 10, 200, 180));
}

TEST_F(Layout, NestedGroupsAndWrappedTextSettleInOneFrame) {
  Show(R"(<VerticalLayout name="Card" anchor="top-left" size="340 0" padding="20" spacing="10">
            <SizeFitter axis="y"/>
            <Text name="Words" fontSize="40" text="wonderful wonderful wonderful"/>
            <GridLayout name="Grid" cell="90 50" spacing="15">
              <Node name="1"/><Node name="2"/><Node name="3"/><Node name="4"/>
            </GridLayout>
          </VerticalLayout>)");
  EXPECT_THAT(RectOf("Words"), IsRect(20, 830, 300, 150));
  EXPECT_THAT(RectOf("3"), IsRect(230, 770, 90, 50));
  EXPECT_THAT(RectOf("4"), IsRect(20, 705, 90, 50));
  // Three cells and two gaps fill the inner width exactly, 3 × 90 + 2 × 15 = 300, so the fourth
  // wraps. The card's height is then 20 + 150 + 10 + 115 + 20 = 315.
  EXPECT_THAT(RectOf("Card"), IsRect(0, 685, 340, 315));
  EXPECT_EQ(Get<Text>("Words").FittedFontSize(), 40);
}

TEST_F(Layout, TextGivesWayInARowThenShrinksThenOverflows) {
  Show(R"(<HorizontalLayout name="Row" size="300 40">
            <Node name="Icon" size="50"/><Text name="Label" fontSize="40" text="Play"/>
          </HorizontalLayout>)");
  Text& label = Get<Text>("Label");
  EXPECT_EQ(label.FittedFontSize(), 40);
  EXPECT_NEAR(RectOf("Icon").min.x + RectOf("Label").max.x, 1000, 0.01);

  label.SetText("Play this song again");
  Step();
  EXPECT_THAT(RectOf("Label"), IsRect(400, 480, 250, 40));
  EXPECT_LT(label.FittedFontSize(), 40);
  EXPECT_FALSE(TextOverflows(label.GetNode()));

  label.SetText("Play this song again and again and again");
  // No frame runs from here on: overflow must follow from the text as it is now set.
  EXPECT_TRUE(TextOverflows(label.GetNode()));
  label.SetEllipsis(true);
  EXPECT_FALSE(TextOverflows(label.GetNode()));
}

}  // namespace
}  // namespace lanefall
