/*
 * Drags, flings and wheel turns move scroll views, and a list shows a few recycled cells of a long
 * source. `ShowList` joins a `Catalogue` to a list and fills it; the tests then compare which
 * entries are in view, where they lie and how often the source was asked. Cell sizes plus the
 * spacing of 10 come to 400 for a heading and 200 for a row, which keeps the expected places easy
 * to work out.
 */
#include "engine/toolkit/button.h"
#include "engine/toolkit/recycling_list.h"
#include "engine/toolkit/toolkit_test.h"

namespace lanefall {
namespace {

using testing::ElementsAre;
using Scrolling = ToolkitTest;

// The content is 500 + 500 + 9000 = 10000 tall on a screen of 1000, so the page scrolls over 9000.
// The card starts in the upper half and the strip in the lower.
constexpr const char* kPage = R"(
    <ScrollView name="Page"><VerticalLayout name="Content">
      <Button name="Card" size="0 500"/>
      <ScrollView name="Strip" axis="x" size="0 500"><Node name="Content" size="3000 500"/></ScrollView>
      <Node name="Rest" size="0 9000"/>
    </VerticalLayout></ScrollView>)";

TEST_F(Scrolling, ADragGoesToTheViewOfItsDirection) {
  Show(kPage);
  Drag({500, 200}, {-300, 50});
  // Holding the finger still for half a second lets its speed die away, so the lift starts no
  // fling and the strip stays at 300.
  Step(30);
  Lift(30);
  Drag({500, 200}, {-50, 200});
  EXPECT_NEAR(Get<ScrollView>("Strip").Position(), 300, 1);
  EXPECT_NEAR(Get<ScrollView>("Page").Position(), 200, 1);
}

TEST_F(Scrolling, NeitherADragNorCatchingAFlingClicks) {
  Show(kPage);
  ScrollView& page = Get<ScrollView>("Page");
  int clicks = 0;
  Get<Button>("Card").onClick.Bind(&owner, [&] { ++clicks; });
  Drag({500, 600}, {0, 150});
  Lift(5);
  EXPECT_GT(page.Position(), 200);
  // The card still lies under this point, so the first tap is lost only because it stops the
  // moving page. The same tap on the resting page clicks.
  Tap({500, 990});
  EXPECT_FALSE(page.IsScrolling());
  EXPECT_EQ(clicks, 0);
  Tap({500, 990});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, TheEndsResistAndSpringBackExactly) {
  Show(kPage);
  ScrollView& page = Get<ScrollView>("Page");
  std::vector<bool> changes;
  page.onScrollingChanged.Bind(&owner, [&](bool scrolling) { changes.push_back(scrolling); });
  // Normalized positions run from 1 at the start to 0 at the end, the opposite way to `Position`.
  page.SetNormalizedPosition(0);
  Drag({500, 200}, {0, 400});
  // Past the end the content follows only part of the way: 400 pixels of drag give between 100 and
  // 250.
  EXPECT_THAT(page.Position() - 9000, testing::AllOf(testing::Gt(100), testing::Lt(250)));
  Lift(90);
  EXPECT_EQ(page.Position(), 9000);
  EXPECT_THAT(changes, ElementsAre(true, false));

  for (int turn = 0; turn < 100; ++turn) input.Wheel({500, 500}, {0, 1});
  Step(30);
  EXPECT_EQ(page.NormalizedPosition(), 1);
}

// Every tenth entry is a tall heading, with a template of its own.
class Catalogue : public Object, public ListSource {
 public:
  explicit Catalogue(int count) : count(count) {}

  int GetNumberOfCells() override { return count; }
  float GetCellViewSize(int index) override { return index % 10 == 0 ? 390 : 190; }
  ListCell& GetCellView(RecyclingList& list, int index) override {
    EXPECT_LT(index, count);
    ++cellsFilled;
    return index % 10 == 0 ? list.TakeCell(heading_) : list.TakeCell(list.GetNode().Get("Row"));
  }

  int count;
  int cellsFilled = 0;

 private:
  TemplatePtr heading_ = Shared<TemplateLibrary>().Parse(R"(<Node name="Heading"/>)");
};

class Recycling : public ToolkitTest {
 protected:
  RecyclingList& ShowList(Catalogue& catalogue, const std::string& fields) {
    Show(R"(<RecyclingList name="List" spacing="10" )" + fields +
         R"(><Node name="Row" active="false"/></RecyclingList>)");
    RecyclingList& list = Get<RecyclingList>("List");
    // `ReloadData` needs the source, so that is set first. On an active list the cells are there
    // when it returns, without another frame.
    list.SetSource(&catalogue);
    list.ReloadData();
    return list;
  }
  static std::vector<int> InView(const RecyclingList& list) {
    std::vector<int> indices;
    for (const ListCell* cell : list.ActiveCells()) indices.push_back(cell->DataIndex());
    return indices;
  }
};

TEST_F(Recycling, ALongListKeepsAFewCellsExactlyInPlace) {
  Catalogue catalogue(1'000'000);
  RecyclingList& list = ShowList(catalogue, R"(padding="30 20")");
  EXPECT_THAT(InView(list), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(list.CellAt(1)->GetNode().WorldRect(), IsRect(30, 390, 940, 190));

  Drag({500, 100}, {0, 800});
  Lift(400);
  EXPECT_GT(list.StartDataIndex(), 15);
  // Equal only if each entry from the first to the last shown was filled once, with none skipped
  // or filled again on the way.
  EXPECT_EQ(catalogue.cellsFilled, list.EndDataIndex() + 1);

  list.JumpToDataIndex(900'009);
  EXPECT_THAT(InView(list), ElementsAre(900'009, 900'010, 900'011, 900'012));
  // The jump puts the 190 tall row at the top edge, so the heading lies at 1000 − 190 − 10 − 390 =
  // 410. About 198 million units down, a float steps by 16, so places must not be worked out from
  // one whole offset in floats.
  EXPECT_THAT(list.CellAt(900'010)->GetNode().WorldRect(), IsRect(30, 410, 940, 390));
  EXPECT_EQ(list.CellAt(900'010)->GetNode().Name(), "Heading");
  EXPECT_EQ(list.CellAt(900'011)->GetNode().Name(), "Row");
  EXPECT_LE(list.GetNode().Children().size(), 8u);

  // The source shrinks without a reload; the next frame must notice and ask for no entry past the
  // end.
  catalogue.count = 2;
  Step();
  EXPECT_THAT(InView(list), ElementsAre(0, 1));
  catalogue.count = 0;
  list.ReloadData();
  list.JumpToDataIndex(5);
  EXPECT_THAT(InView(list), ElementsAre());
}

TEST_F(Recycling, ALoopGlidesTheShortWayRound) {
  Catalogue catalogue(8);
  RecyclingList& list = ShowList(catalogue, R"(axis="x" loop="true")");
  int arrivals = 0;
  list.JumpToDataIndex(
      7, {.listOffset = 0.5f, .cellOffset = 0.5f, .seconds = 0.5f, .done = [&] { ++arrivals; }});
  Step(15);
  // One round is 400 + 7 × 200 = 1800. Centring entry 7 takes 605 units backwards or 1195
  // forwards, so the position falls below zero.
  EXPECT_LT(list.ScrollPosition(), 0);
  EXPECT_EQ(arrivals, 0);
  Step(30);
  EXPECT_EQ(arrivals, 1);
  EXPECT_THAT(InView(list), ElementsAre(5, 6, 7, 0));
  EXPECT_THAT(list.CellAt(7)->GetNode().WorldRect(), IsRect(405, 0, 190, 1000));
}

TEST_F(Recycling, AHiddenListWaitsAndAReloadFromACallbackIsSafe) {
  Catalogue catalogue(50);
  RecyclingList& list = ShowList(catalogue, R"(active="false")");
  list.JumpToDataIndex(21);
  // The jump is remembered while the list is hidden, but no cell is made until it is shown.
  EXPECT_EQ(catalogue.cellsFilled, 0);
  list.SetActive(true);
  Step();
  EXPECT_THAT(InView(list), ElementsAre(21, 22, 23, 24, 25));

  // Reloads the list from inside its own recycling, while the jump is still swapping cells.
  list.onCellWillRecycle.Bind(&owner, [&] { list.ReloadKeepingPosition(); });
  list.JumpToDataIndex(31);
  Step();
  EXPECT_THAT(InView(list), ElementsAre(31, 32, 33, 34, 35));
}

}  // namespace
}  // namespace lanefall
