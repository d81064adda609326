/*
 * Exercises nodes, components, routines and templates by stepping the engine and reading what
 * happened from a shared diary. The test component and the routines write a word at each stage,
 * and a test takes the text and compares it, order included. Templates are parsed from strings or
 * written to a temporary folder that the template library reads. Errors in routines and templates
 * are expected in the shared Problems list.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/temp_folder.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace lanefall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
  std::string text;
};

void Note(std::string_view word) { Shared<Diary>().text += std::string(word) + ' '; }
// Empties the diary as it reads it, so a check sees only what was noted since the last one.
std::string TakeDiary() { return std::exchange(Shared<Diary>().text, {}); }

class Diarist : public Component {
 public:
  void Configure(Fields& fields) override {
    fields.Read("tint", tint);
    fields.Read("partner", partner);
    // Appends a zero for each step element and reads "at" straight into it.
    fields.Each("step", [&](Fields& step) { step.Read("at", steps.emplace_back()); });
  }

  Color tint;
  Ref<Diarist> partner;
  std::vector<int> steps;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
// Lets templates name the component as an element, as the Diarist tags below do.
LANEFALL_COMPONENT(Diarist);

class Scene : public testing::Test {
 protected:
  Scene() { Shared<TemplateLibrary>().SetFolder(folder.Path()); }

  void Write(const std::string& name, std::string_view xml) {
    const std::filesystem::path file = folder.Path() / (name + ".xml");
    // Names such as Pieces/Box need their folder made first.
    create_directories(file.parent_path());
    std::ofstream(file) << xml;
  }
  Node& Build(std::string_view xml) { return Instantiate(Shared<TemplateLibrary>().Parse(xml), nullptr); }
  void Frames(int count) {
    while (count-- > 0) engine.RunFrame(0.1);
  }

  // Declared before the engine, so the folder is still there while the engine shuts down.
  TempFolder folder;
  Engine engine{{1000, 2000}};
};

TEST_F(Scene, LifeCycleRunsInOrder) {
  // Created inactive, so adding the component calls nothing; create and enable come with the first
  // activation.
  Node& node = Node::Create("A", nullptr, false);
  const Ref<Diarist> diarist = node.AddComponent<Diarist>();
  EXPECT_EQ(TakeDiary(), "");
  node.SetActive(true);
  EXPECT_EQ(TakeDiary(), "create enable ");
  // Start waits for the first frame, and 0.045 seconds hold two fixed steps.
  engine.RunFrame(0.045);
  EXPECT_EQ(TakeDiary(), "start fixed fixed update late ");

  // With time stopped there are no fixed steps, but update and late still run. Start does not come
  // again after enabling a second time.
  Shared<Clock>().SetTimeScale(0);
  node.SetActive(false);
  node.SetActive(true);
  Frames(1);
  EXPECT_EQ(TakeDiary(), "disable enable update late ");

  node.Destroy();
  EXPECT_EQ(TakeDiary(), "disable destroy ");
  // The reference reads as empty right after Destroy, yet the object can be reached through it
  // until the frame ends. After that, following it throws.
  EXPECT_FALSE(diarist);
  EXPECT_EQ(diarist->GetNode().Name(), "A") << "it can be followed until the frame ends";
  Frames(1);
  EXPECT_THROW(diarist->GetNode(), DeadReference);
  EXPECT_EQ(TakeDiary(), "");
}

Routine Inner(bool fail) {
  Note("inner");
  // Three frames of 0.1 seconds: still waiting after two, finished after the third.
  co_await Seconds(0.3);
  if (fail) throw std::runtime_error("inner failed");
}

Routine Outer(bool fail) {
  co_await Inner(fail);
  Note("outer");
}

Routine DestroysItsNode(Node* node) {
  // Long enough to need memory of its own, so reading it after Destroy shows that the routine's
  // locals live on until it next waits.
  const std::string local(100, 'x');
  co_await NextFrame();
  node->Destroy();
  Note(local.substr(0, 4));
  co_await NextFrame();
  Note("never");
}

TEST_F(Scene, RoutinesWaitNestAndReportFailures) {
  Component& host = Node::Create("A").AddComponent<Component>();
  const RoutineHandle handle = host.StartRoutine(Outer(false));
  // The exception passes from the inner routine through the outer one, which therefore never notes
  // its word, and ends up as a problem instead of leaving RunFrame.
  host.StartRoutine(Outer(true));
  Frames(2);
  EXPECT_EQ(TakeDiary(), "inner inner ");
  EXPECT_TRUE(handle.Running());
  Frames(1);
  EXPECT_EQ(TakeDiary(), "outer ");
  EXPECT_FALSE(handle.Running());
  EXPECT_THAT(Shared<Problems>().All(), ElementsAre("exception: inner failed"));
}

TEST_F(Scene, RoutinesEndWithTheirNodeOrOwner) {
  Node& suicidal = Node::Create("A");
  suicidal.AddComponent<Component>().StartRoutine(DestroysItsNode(&suicidal));

  Node& blinking = Node::Create("B");
  Component& host = blinking.AddComponent<Component>();
  host.StartRoutine(Outer(false));
  // Switching the node off ends its routine for good; switching it on again does not resume it.
  blinking.SetActive(false);
  blinking.SetActive(true);
  // The owner is a temporary that dies at the end of this statement. The routine has run up to its
  // first wait by then, which gives the second "inner", and goes no further.
  host.StartRoutine(Outer(false), std::make_unique<Object>().get());

  Frames(5);
  EXPECT_EQ(TakeDiary(), "inner inner xxxx ");
}

TEST_F(Scene, RectanglesFollowAnchorsInsetsAndTheScreen) {
  Node& root = Build(R"(<Node>
    <Node name="Bar" anchor="top-row" size="0 100" pos="0 -20" inset="30">
      <Node name="Knob" anchor="right" size="40" scale="2"/>
    </Node></Node>)");
  // The row spans the 1000 wide screen less 30 on each side, and its top is 20 below 2000. The
  // knob is 40 * 2 = 80 across, flush with the right end and centred on 1930, so it runs from 1890
  // to 1970.
  EXPECT_EQ(root.Get("Bar").WorldRect(), (Rect{{30, 1880}, {970, 1980}}));
  EXPECT_EQ(root.Get("Knob").WorldRect(), (Rect{{890, 1890}, {970, 1970}}));
  engine.SetScreenSize({500, 1000});
  EXPECT_EQ(root.Get("Bar/Knob").WorldRect(), (Rect{{390, 890}, {470, 970}}));
  root.Get("Knob").SetWorldPosition({100, 200});
  EXPECT_EQ(root.Get("Knob").WorldPosition(), Vec2(100, 200));
}

TEST_F(Scene, PiecesTakeArgumentsConditionsAndChildren) {
  // Gives "red" a value for templates, so "red/0.5" becomes that colour at half alpha.
  Write("Palette", R"(<Palette red="#F00"/>)");
  // The attributes of Piece are parameters with defaults, and an empty lid makes the condition
  // false. What the caller passes beyond them, such as size and partner, goes to the root element
  // and wins over its own value. A step goes to the component, while a child node goes into the
  // slot.
  Write("Pieces/Box", R"(<Piece color="white" lid="">
    <Diarist tint="{color}" size="10"><Node name="Lid" if="{lid}"/><Node name="Inside"><Slot/></Node></Diarist></Piece>)");
  Node& root = Build(R"(<Node>
    <Box name="A" color="red/0.5" size="20" partner="B"><step at="4"/><Node name="Toy"/></Box>
    <Box name="B" lid="true"/></Node>)");

  const Diarist& a = root.Get<Diarist>("A");
  EXPECT_EQ(a.tint, (Color{1, 0, 0, 0.5f}));
  // A names B before B has been built, so the reference must be settled after the whole tree
  // exists.
  EXPECT_EQ(a.partner, &root.Get<Diarist>("B"));
  EXPECT_THAT(a.steps, ElementsAre(4));
  EXPECT_EQ(root.Get("A").Size(), Vec2(20));
  EXPECT_TRUE(root.Find("A/Inside/Toy") && root.Find("B/Lid") && !root.Find("A/Lid"));
  EXPECT_THAT(Shared<Problems>().All(), IsEmpty());
}

TEST_F(Scene, BrokenTemplatesAreNamedWithTheirLine) {
  // Contains itself, so building it has to be stopped with an error before it runs out of stack.
  Write("Pieces/Loop", R"(<Piece><Node><Loop name="Again"/></Node></Piece>)");
  const std::pair<const char*, const char*> cases[] = {
      {"<Node>\n<Nope name='A'/></Node>", "Bad.xml:2: unknown component or piece Nope"},
      {"<Node>\n\n<Diarist speed='1'/></Node>", "Bad.xml:3: Diarist has no field \"speed\""},
      {"<Diarist tint='mauve'/>", "Bad.xml:1: bad or unknown tint=\"mauve\""},
      {"<Diarist partner='Nobody'/>", "Bad.xml:1: bad or unknown partner"},
      {"<Node>\n<Node></Nod>", "Bad.xml:2: "},
      {"<Loop/>", "endless piece Loop"},
  };
  for (const auto& [xml, problem] : cases) {
    Write("Bad", xml);
    Shared<Problems>().Clear();
    // Bad.xml is rewritten in each round, so the library is pointed at the folder afresh before it
    // loads.
    Shared<TemplateLibrary>().SetFolder(folder.Path());
    // Some mistakes show on loading, which may then give nothing, and others only on building.
    // Either way exactly one problem is expected.
    if (const TemplatePtr bad = Shared<TemplateLibrary>().Load("Bad")) InstantiateInactive(bad, nullptr);
    EXPECT_THAT(Shared<Problems>().All(), ElementsAre(HasSubstr(problem))) << xml;
  }
}

TEST_F(Scene, LoadingASceneSparesOnlyWhatIsKept) {
  Write("Scenes/Next", "<Node/>");
  const Ref<Node> kept = Node::Create("Kept"), dropped = Node::Create("Dropped");
  kept->KeepAcrossScenes();
  // A scene that cannot be loaded must leave the present one as it was.
  EXPECT_FALSE(Shared<World>().LoadScene("Nowhere"));
  EXPECT_TRUE(dropped);
  EXPECT_TRUE(Shared<World>().LoadScene("Next"));
  EXPECT_TRUE(kept && !dropped && Shared<World>().Root().Find("Next"));
}

}  // namespace
}  // namespace lanefall
