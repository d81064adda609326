/*
 * Drives toggles, sliders, text boxes and dropdowns by simulated taps, drags and keys, then reads
 * their values, callbacks and the rectangles of their nodes. Each test builds its scene from
 * markup with Show and finds nodes by name. Typed input reaches a text box's nodes when Step runs
 * a frame.
 */
#include "engine/scene/world.h"
#include "engine/toolkit/dropdown.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/inspect.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/text.h"
#include "engine/toolkit/toggle.h"
#include "engine/toolkit/toolkit_test.h"

namespace lanefall {
namespace {

using Controls = ToolkitTest;

TEST_F(Controls, AGroupKeepsOneToggleOn) {
  Show(R"(<ToggleGroup name="Tabs"><HorizontalLayout expand="true"/>
            <Toggle name="A" isOn="true" on="Mark"><Node name="Mark"/></Toggle>
            <Toggle name="B" on="Mark"><Node name="Mark"/></Toggle>
          </ToggleGroup>)");
  std::string changes;
  Get<Toggle>("A").onValueChanged.Bind(&owner, [&](bool on) { changes += on ? "A+" : "A-"; });
  Get<Toggle>("B").onValueChanged.Bind(&owner, [&](bool on) { changes += on ? "B+" : "B-"; });
  Tap("B");
  Tap("B");
  // A goes off before B reports that it is on. The second tap on B changes nothing, because the
  // group does not let its last toggle go off.
  EXPECT_EQ(changes, "A-B+");
  EXPECT_FALSE(IsShown(root->Get("A/Mark")));
  EXPECT_TRUE(IsShown(root->Get("B/Mark")));
}

TEST_F(Controls, ASliderFollowsTheFinger) {
  Show(R"(<Slider name="S" size="400 40" min="10" max="20" whole="true">
            <Node name="Fill"/><Node name="Handle" size="40"/>
          </Slider>)");
  Drag({310, 500}, {275, 200});
  // The slider spans x from 300 to 700 and the finger ends at 310 + 275 = 585. That is 285 / 400
  // of the way, or 17.125, which becomes 17. The finger has also left the slider vertically and is
  // still followed.
  EXPECT_EQ(Get<Slider>("S").Value(), 17);
  // Fill and handle follow the rounded value: 0.7 of 400 is 280, and the handle is centred at 580.
  EXPECT_THAT(RectOf("Fill"), IsRect(300, 480, 280, 40));
  EXPECT_THAT(RectOf("Handle"), IsRect(560, 480, 40, 40));
}

TEST_F(Controls, ATextBoxRunsFromTheRightForArabic) {
  Show(R"(<InputField name="Box" size="600 80"><Text name="Text" align="left"/></InputField>)");
  const auto caretAfter = [&](std::string_view typed, const char* key = nullptr) {
    input.TypeText(typed);
    if (key) input.PressKey(key);
    Step();
    return root->Get("Caret").AnchoredPosition().x;
  };
  Tap("Box");
  // A digit and a space have no direction of their own, so the text still starts at the left.
  const float afterDigit = caretAfter("1 ");
  EXPECT_LT(afterDigit, 100);
  const float end = caretAfter("سلام");
  EXPECT_GT(end, 400) << "the first letter gives the direction, not the first character";
  EXPECT_GT(caretAfter("", "Right"), end);
  EXPECT_GT(caretAfter("", "Home"), 580);

  // Between two Latin letters of an Arabic line, the caret stands between those letters.
  caretAfter("", "End");
  // The i is narrow and each W wide, so a caret standing between the W and the i is well away from
  // the end of the line.
  const float lineEnd = caretAfter(" WWi");
  EXPECT_GT(caretAfter("", "Right"), lineEnd + 50);
}

TEST_F(Controls, ATextBoxEditsWholeLettersWhileItHasTheKeyboard) {
  Show(R"(<InputField name="Box" size="300 80"><Node name="Placeholder"/></InputField>)");
  InputField& box = Get<InputField>("Box");
  std::string ended;
  box.onEndEdit.Bind(&owner, [&](const std::string& text) { ended = text; });
  // The box has no keyboard yet, so this text must not turn up in it later.
  input.TypeText("lost");
  Tap("Box");
  input.TypeText("aé\nbe\u0301z");
  // The line break is dropped, which leaves a, é, b, é, z. Backspace removes the second é with its
  // accent, Delete removes the first, and the ü typed next goes in after the a.
  for (const char* key : {"Left", "Backspace", "Home", "Right", "Delete"}) input.PressKey(key);
  input.TypeText("ü");
  Step();
  EXPECT_EQ(box.GetText(), "aübz");
  // The box used the key, so the rest of the game must not see it as pressed.
  EXPECT_FALSE(input.KeyPressed("Home"));
  EXPECT_FALSE(IsShown(root->Get("Placeholder")));

  box.SetText("a text much too long for so small a box");
  // Text that is too long shows its end, while the box still holds the whole of it.
  EXPECT_THAT(*ShownText(root->Get("Text")),
              testing::AllOf(testing::EndsWith("box"), testing::SizeIs(testing::Lt(20))));
  Tap({10, 10});
  EXPECT_EQ(ended, box.GetText());

  box.SetText("");
  box.integer = true;
  box.characterLimit = 3;
  box.Focus();
  input.TypeText("-1x-23");
  input.PressKey("Return");
  Step();
  // The x is refused, the second minus is not at the start, and the 3 would be a fourth character.
  EXPECT_EQ(ended, "-12");
}

TEST_F(Controls, ADropdownOpensOverEverythingAndCloses) {
  Show(R"(<CanvasScaler reference="500 500"/>
          <RectMask name="Row" anchor="bottom" size="300 60">
            <Dropdown name="D"><option text="one"/><option text="two"/></Dropdown>
          </RectMask>)");
  // The open list is looked for from the root of the world, as it does not hang below the
  // dropdown, whose 60-unit row would clip it.
  const Node& scene = Shared<World>().Root();
  Tap("D");
  // A tap outside the list closes it without choosing.
  Tap({5, 995});
  EXPECT_FALSE(scene.Find("DropdownList"));
  Tap("D");
  // Options count from 0, so this is the second one.
  Tap(scene.Get("Option1").WorldRect().Center());
  EXPECT_EQ(Get<Dropdown>("D").Value(), 1);
  EXPECT_EQ(ShownText(root->Get("D/Text")), "two");
  EXPECT_FALSE(scene.Find("DropdownList"));
}

}  // namespace
}  // namespace lanefall
