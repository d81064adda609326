/*
 * Feeds fingers, keys and focus changes to the input, runs frames, and checks which nodes hear of
 * them and in what order. The logging components append each callback to a string that `Take`
 * hands over and empties, so a check covers just the events since the last one. The tests run a
 * frame between giving input and reading a log. Other cases ask the canvas stack or the button
 * directly what is hit and how it is drawn.
 */
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/canvas_stack.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/inspect.h"
#include "engine/toolkit/pointer_router.h"
#include "engine/toolkit/toolkit_test.h"

namespace lanefall {
namespace {

using Touches = ToolkitTest;

// Notes each event with the finger's number.
class TouchLog : public Component, public PressHandler, public HoverHandler {
 public:
  std::string Take() { return std::exchange(log_, {}); }

 private:
  void Note(const char* what, const PointerEvent& event) { log_ += what + std::to_string(event.id) + ' '; }
  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
  void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }

  std::string log_;
};
LANEFALL_COMPONENT(TouchLog);

// Accepts any point left of its centre, even one outside its rectangle, so a test can tell whether
// a mask goes by the rectangle, by the image's own answer, or by both.
class LeftHalfImage : public Image {
  bool HitTest(Vec2 screenPoint, const PointerEvent*) override {
    return screenPoint.x < GetNode().WorldRect().Center().x;
  }
};
LANEFALL_COMPONENT(LeftHalfImage);

TEST_F(Touches, TwoFingersUnderMasksKeepTheirOwnTargets) {
  Show(R"(<Image name="Floor"><TouchLog/></Image>
          <RectMask name="Window" anchor="bottom-left" size="400">
            <Image name="A" inset="-300"><TouchLog/></Image>
          </RectMask>
          <LeftHalfImage name="Stencil" anchor="top-right" size="400" touch="false">
            <Mask/><Image name="B" inset="-300"><TouchLog/></Image>
          </LeftHalfImage>)");
  // Each point lies on A or B but is cut off by a mask. The first is right of the window. The
  // second is left of the stencil's centre at x = 800, so its hit test accepts it, but it lies
  // outside the rectangle that starts at 600. The third is inside the rectangle and refused by the
  // hit test.
  for (const Vec2 cutOff : {Vec2(450, 200), Vec2(550, 800), Vec2(900, 800)}) {
    Tap(cutOff);
    // `Tap` presses and lifts within one frame, and still both are told, with the click between
    // the lift and the exit.
    EXPECT_EQ(Get<TouchLog>("Floor").Take(), "enter0 down0 up0 click0 exit0 ");
  }
  EXPECT_THAT(*VisibleRect(root->Get("A")), IsRect(0, 0, 400, 400));

  input.FingerDown(1, {200, 200});
  input.FingerDown(2, {700, 800});
  Step();
  // Slides finger 1 out of the window, over the part of A that is cut off, so that the floor lies
  // under it.
  input.FingerMove(1, {450, 200});
  Step();
  input.FingerUp(2);
  input.FingerUp(1);
  Step();
  // The lift goes to the node that was pressed, even after the finger has left it, but there is no
  // click. The floor, entered later, hears neither the press nor the lift.
  EXPECT_EQ(Get<TouchLog>("A").Take(), "enter1 down1 exit1 up1 ");
  EXPECT_EQ(Get<TouchLog>("B").Take(), "enter2 down2 up2 click2 exit2 ");
  EXPECT_EQ(Get<TouchLog>("Floor").Take(), "enter1 exit1 ");
}

TEST_F(Touches, ANodeThatMovesFromUnderARestingFingerIsLeft) {
  Show(R"(<Image name="Tile" size="100"><TouchLog/></Image>)");
  input.FingerDown(0, {500, 500});
  Step();
  // The tile now spans y 250 to 350. The finger at 500 has not moved, so the exit has to come from
  // looking again at what lies under it.
  root->Get("Tile").SetY(-200);
  Step();
  EXPECT_EQ(Get<TouchLog>("Tile").Take(), "enter0 down0 exit0 ");
}

class DragLog : public TouchLog, public DragHandler {
  void OnBeginDrag(const PointerEvent&) override { ++drags; }
  void OnDrag(const PointerEvent&) override { ++drags; }
  void OnEndDrag(const PointerEvent&) override { ++drags; }

 public:
  int drags = 0;
};
LANEFALL_COMPONENT(DragLog);

// A pool or a list hides a node under a resting finger and hands it out again, at once or later. The finger
// was not on what the node has become: moving it on or lifting it tells that nothing but where it is.
TEST_F(Touches, ANodeHandedOutAgainStartsWithNoFinger) {
  // With 0 the node is hidden and shown between two frames, so no frame runs while it is hidden
  // and the change can't be noticed by looking at the node once a frame.
  for (const int framesHidden : {0, 1}) {
    SCOPED_TRACE(framesHidden);
    Show(R"(<Image name="Tile" size="100"><DragLog/></Image>)");
    DragLog& log = Get<DragLog>("Tile");
    input.FingerDown(0, {500, 500});
    Step();
    EXPECT_EQ(log.Take(), "enter0 down0 ");

    Node& tile = root->Get("Tile");
    tile.SetActive(false);
    Step(framesHidden);
    tile.SetActive(true);
    // Still on the tile, which spans 450 to 550, so the finger enters it anew; the move must not
    // go on as a drag of the earlier press.
    input.FingerMove(0, {500, 530});
    Step();
    input.FingerUp(0);
    Step();
    EXPECT_EQ(log.Take(), "enter0 exit0 ");
    EXPECT_EQ(log.drags, 0);
    root->Destroy();
  }
}

// Notes what the keyboard brings.
class KeyLog : public Component, public FocusHandler {
 public:
  std::string Take() { return std::exchange(log_, {}); }

 private:
  void OnSelect() override { log_ += "select "; }
  void OnDeselect() override { log_ += "deselect "; }
  void OnTextTyped(std::string_view utf8) override { log_ += "typed " + std::string(utf8) + ' '; }
  bool OnKey(std::string_view name) override {
    log_ += "key " + std::string(name) + ' ';
    return true;
  }

  std::string log_;
};
LANEFALL_COMPONENT(KeyLog);

// The keyboard goes to a node for one life, like a finger. A box that a list hides and hands out again for
// another row, or that is given the keyboard while it is hidden, takes no letters once it is shown.
TEST_F(Touches, ANodeHandedOutAgainStartsWithoutTheKeyboard) {
  for (const bool tapped : {true, false}) {
    SCOPED_TRACE(tapped ? "tapped" : "given while hidden");
    Show(R"(<Image name="Box" size="100"><KeyLog/></Image>)");
    Node& box = root->Get("Box");
    PointerRouter& router = Shared<PointerRouter>();
    if (tapped) {
      Tap("Box");
      EXPECT_EQ(router.Selected(), &box);
      box.SetActive(false);
    } else {
      box.SetActive(false);
      router.Select(&box);
    }
    Step();
    box.SetActive(true);
    input.TypeText("x");
    input.PressKey("Return");
    Step();
    // The tapped box heard of its selection before it was hidden, and hears no deselect
    // afterwards. The box chosen while hidden hears nothing at all.
    EXPECT_EQ(Get<KeyLog>("Box").Take(), tapped ? "select " : "");
    EXPECT_EQ(router.Selected(), nullptr);
    root->Destroy();
  }
}

// As on a phone, where the fingers that were down when the focus went are not heard of again.
TEST_F(Touches, LosingTheFocusLiftsEveryFingerWithoutAClick) {
  Show(R"(<Image name="Floor"><TouchLog/></Image>)");
  input.FingerDown(0, {200, 200});
  input.FingerDown(1, {700, 700});
  Step();
  engine.SetFocused(false);
  Step();
  // The fingers are lifted one after the other, each with its exit, and neither lift brings the
  // click that an ordinary one over the floor would.
  EXPECT_EQ(Get<TouchLog>("Floor").Take(), "enter0 down0 enter1 down1 up0 exit0 up1 exit1 ");
  engine.SetFocused(true);
}

TEST_F(Touches, SortingGroupsAndScaleDecideWhatIsHit) {
  Show(R"(<RectMask name="Tiny" size="1">
            <Image name="High" size="1000"><Canvas layer="1" order="-5"/><CanvasGroup alpha="0"/></Image>
          </RectMask>
          <Image name="Middle"><Canvas order="9"/></Image>
          <Image name="Low"/>
          <Text name="Words"/>)");
  // The result is used without a check for null, so something must always lie under the point. Low
  // fills the screen and stays to the end for that.
  const auto hit = [] { return Shared<CanvasStack>().HitTest({100, 100})->Name(); };
  // Layer comes before order, so −5 on layer 1 beats 9 on the default layer. The point is far
  // outside the mask of one unit, which does not cut off a child with a canvas of its own, and an
  // alpha of 0 does not stop touches either.
  EXPECT_EQ(hit(), "High");
  EXPECT_FALSE(IsShown(root->Get("High")));
  Get<CanvasGroup>("High").SetBlocksRaycasts(false);
  EXPECT_EQ(hit(), "Middle");
  root->Get("Middle").SetScale(0);
  // Words comes after Low in the scene but is passed over: plain text does not catch touches here.
  EXPECT_EQ(hit(), "Low");
}

TEST_F(Touches, AButtonClicksOnlyWhileItAnswersAndMayDestroyItself) {
  Show(R"(<CanvasGroup name="Group"><Button name="Ok" size="100" reach="20"/></CanvasGroup>)");
  int clicks = 0, sounds = 0;
  Button& ok = Get<Button>("Ok");
  ok.onClick.Bind(&owner, [&] { ++clicks; });
  Shared<ControlEvents>().onClick.Bind(&owner, [&] { ++sounds; });

  // The button ends at x = 550, and its reach of 20 takes the edge to 570.
  Tap({565, 500});
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(ok.DrawnScale(), 1);
  EXPECT_TRUE(input.AnyFingerBegan());
  Step(20);
  EXPECT_EQ(ok.DrawnScale(), 1);
  EXPECT_FALSE(input.AnyFinger());

  input.FingerDown(0, {500, 500});
  // A cancelled press must leave no click behind, so the count still stands at 1 below.
  input.CancelFingers();
  Step();
  Get<CanvasGroup>("Group").SetInteractable(false);
  Tap("Ok");
  EXPECT_FALSE(TakesTaps(ok.GetNode()));
  EXPECT_EQ(clicks, 1);

  Get<CanvasGroup>("Group").SetInteractable(true);
  // Binding again adds a handler and does not replace the first: the last click is counted as well
  // as destroying the button.
  ok.onClick.Bind(&owner, [&] { root->Destroy(); });
  for (const int id : {1, 2}) input.FingerDown(id, {500, 500});
  input.FingerUp(1);
  Step();
  // The second finger pressed a button that is gone by now; lifting it must bring no third click.
  input.FingerUp(2);
  Step();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(sounds, 2);
}

}  // namespace
}  // namespace lanefall
