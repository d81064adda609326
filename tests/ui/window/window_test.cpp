/*
 * Small probe windows write each hook that runs into one shared string, and the tests compare that
 * string after every few calls. This checks the order of the hooks as well as which ones stay
 * silent. Reading the string empties it, so each check covers only what happened since the one
 * before. The later tests look at what a window takes along when it closes: its event handlers,
 * its items and the camera's mask.
 */
#include "ui/window/window.h"

#include "core/records/record_data_mgr.h"
#include "engine/render/camera.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "support/ui_test.h"

namespace lanefall {
namespace {

using GlobalFunc::OpenWnd;

struct Hooks {
  std::string calls;
};
// The hooks that have run since the last call.
std::string Calls() { return std::exchange(Shared<Hooks>().calls, ""); }

// Windows are found by their type, so the name is a template argument: each letter makes a class
// with an instance of its own.
template <char kName, ECanvasLayer kLayer = ECanvasLayer::SubWindow, int kStyle = 0>
struct Probe : Window<Probe<kName, kLayer, kStyle>> {
  Probe() {
    this->mWindowStyle = kStyle;
    this->useUpdate = true;
  }
  WindowPrefabAttribute WindowPrefab() const override { return WindowPrefabAttribute("UIScrollView"); }
  ECanvasLayer CanvasLayer() const override { return kLayer; }
  void OnOpen(const WindowArg& arg) override {
    // An argument that is not an int, or none at all, is noted as 0.
    Note(fmt::format("open{}", arg.As<int>() ? *arg.As<int>() : 0));
  }
  void OnActive() override {
    IWindow::OnActive();
    Note("active");
  }
  void OnHide() override { Note("hide"); }
  void OnClose() override {
    Note("close");
    // Closes again from within the hook. The tests see "close" noted once, so a window that is
    // already closing must ignore the call.
    this->Close();
  }
  void Update() override { ++updates; }
  static void Note(std::string_view hook) { Shared<Hooks>().calls += fmt::format("{}.{} ", kName, hook); }

  using IWindow::AddItem;
  int updates = 0;
};
using A = Probe<'A'>;
using B = Probe<'B'>;
using Popup = Probe<'P', ECanvasLayer::Popup>;

using WindowTest = UiTest;

TEST_F(WindowTest, TheTopmostIsDecidedByLayerThenByOrder) {
  OpenWnd<Popup>();
  OpenWnd<A>(1);
  OpenWnd<B>();
  EXPECT_EQ(Calls(), "P.open0 P.active A.open1 A.active B.open0 B.active ");
  EXPECT_THAT(WindowManager::AllWindows(), testing::ElementsAre(A::Find(), B::Find(), Popup::Find()));

  // Hiding twice counts once, and the window below is activated before the hook of the hidden one
  // runs.
  Popup::Instance().Hide();
  Popup::Instance().Hide();
  EXPECT_EQ(Calls(), "B.active P.hide ");
  // A is open already, so it only moves above B and is activated; its open hook does not run
  // again.
  A::Instance().Open(2);
  EXPECT_EQ(Calls(), "A.active ");
  // Open alone does not bring back a hidden window, but OpenWnd does.
  Popup::Instance().Open(3);
  EXPECT_FALSE(Popup::Instance().Visible());
  OpenWnd<Popup>(4);
  EXPECT_EQ(Calls(), "P.active ");

  Popup::Instance().Close();
  EXPECT_EQ(Calls(), "P.close ");
  EXPECT_EQ(WindowManager::ActiveWindow(), A::Find());
  // Closes all windows but B.
  WindowManager::CloseAll<B>();
  EXPECT_EQ(Calls(), "A.close B.active ");
  B::Instance().Hide();
  EXPECT_EQ(WindowManager::ActiveWindow(), nullptr);
}

TEST_F(WindowTest, AClosedWindowLastsTheFrameAndHearsNothingMore) {
  // Until it is opened, a window is not registered, so each call makes another one. Once the first
  // is open, opening the second changes nothing.
  A &first = A::Instance(), &second = A::Instance();
  EXPECT_NE(&first, &second);
  EXPECT_FALSE(A::Exist());
  first.Open();
  second.Open();
  EXPECT_EQ(Calls(), "A.open0 A.active ");

  Event<> event;
  event.Bind(&first, [] { A::Note("heard"); });
  const Ref<A> handle(first);
  first.CanBeClosed = false;
  first.Close();
  ASSERT_TRUE(A::Exist());
  first.CanBeClosed = true;
  first.Close();
  event.Raise();
  // The closed object still exists until the frame ends, so the call is legal, but it opens a new
  // window instead of reviving the old one. After the frame the handle throws.
  handle->Open(5);
  EXPECT_EQ(Calls(), "A.close A.open5 A.active ");
  EXPECT_NE(A::Find(), &first);
  Frame();
  EXPECT_THROW(handle->Show(), DeadReference);
}

// One update in the first frame, none while hidden, one after Show. The extra Active must not
// register the window for updates a second time.
TEST_F(WindowTest, UpdatesOnceAFrameWhileVisibleHoweverOftenActivated) {
  OpenWnd<A>();
  A::Instance().Active();
  Frame();
  A::Instance().Hide();
  Frame();
  A::Instance().Show();
  Frame();
  EXPECT_EQ(A::Instance().updates, 2);
}

TEST_F(WindowTest, StylesPlaceTheSharedBarAndRestoreTheCamera) {
  using Showing = Probe<'S', ECanvasLayer::Popup, WindowStyle::ShowResources | WindowStyle::HideResources>;
  using Hiding = Probe<'H', ECanvasLayer::Main, WindowStyle::HideResources | WindowStyle::CullingMask>;
  UIRoot& root = UIRoot::Instance();
  OpenWnd<Hiding>();
  EXPECT_TRUE(root.ResourceBar()->NeedShow());
  OpenWnd<Showing>();
  EXPECT_FALSE(root.ResourceBar()->NeedShow());
  EXPECT_EQ(root.CanvasOf(ECanvasLayer::Common)->SortingOrder(),
            Showing::Instance().OwnCanvas()->SortingOrder() + 1);

  // Stands for a mask changed while the window was open. Closing it sets -1, all bits, so the
  // camera draws every layer again.
  root.MainUICamera()->cullingMask = 0;
  Hiding::Instance().Close();
  EXPECT_EQ(root.MainUICamera()->cullingMask, -1);
}

TEST_F(WindowTest, ItsOwnResourceBarFollowsTheRecordsUntilItCloses) {
  OpenWnd<A>();
  const Ref<Node> bar =
      A::Instance().AddItem<UIResourceBar>(&UIRoot::Instance().SafeLayer(ECanvasLayer::Main), 2).SelfObject();
  RecordDataMgr::Instance().SetGame_Coin(1240);
  EXPECT_EQ(TextOf(*bar, "CoinText"), "1240");
  EXPECT_TRUE(bar->Get("Res2").ActiveSelf());
  EXPECT_FALSE(bar->Get("Res3").ActiveSelf());
  A::Instance().Close();
  // The bar goes with its window at once, without waiting for the frame to end.
  EXPECT_FALSE(bar);
  Frame();
  // Must not reach the destroyed bar: the change of coins would fail here if the bar still
  // listened.
  RecordDataMgr::Instance().SetGame_Coin(5);
}

TEST_F(WindowTest, ADialogThatIsStillEasingInTakesATap) {
  OpenWnd<A>();
  Node& window = *A::Instance().WndObject();
  Instantiate(Shared<TemplateLibrary>().Parse(R"(<Dialog panel="1000 1800" close="CloseBtn"/>)"), &window);
  window.Get<Button>("CloseBtn").onClick.Bind(A::Find(), &A::Close);
  // Confirms that the dialog is still easing in, without which the tap would prove nothing. It is
  // instantiated directly because Build would run a frame first.
  EXPECT_LT(window.Require<CanvasGroup>().Alpha(), 1);
  Tap(window.Get("CloseBtn"));
  EXPECT_FALSE(A::Exist());
}

}  // namespace
}  // namespace lanefall
