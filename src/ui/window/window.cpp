/*
 * Takes a window from its template to its end. Opening settles which instance takes the call,
 * builds an inactive node, activates it, and runs `OnOpen` before `OnActive`. Showing, hiding and
 * raising compare the topmost visible window before and after, and activate a new one. Building,
 * raising and closing mark the window order as dirty.
 */
#include "ui/window/window.h"

#include "core/game_log.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/toolkit/canvas.h"
#include "ui/root/ui_root.h"
#include "ui/window/ui_handler.h"
#include "ui/window/window_host.h"

namespace lanefall::inline ui {
namespace {

// Makes a change, and activates the window that it brings to the top.
template <class Change>
void ActivatingNewTop(Change change) {
  const IWindow* before = WindowManager::ActiveWindow();
  change();
  IWindow* top = WindowManager::ActiveWindow();
  if (top && top != before) top->Active();
}

}  // namespace

IWindow::~IWindow() = default;

WindowPrefabAttribute IWindow::WindowPrefab() const { return WindowPrefabAttribute(TypeName(typeid(*this))); }

Canvas* IWindow::OwnCanvas() const {
  const UIRoot* root = UIRoot::Find();
  return root ? root->CanvasOf(CanvasLayer()) : nullptr;
}

IWindow& IWindow::Openable() {
  // If this window is itself the open one, `Current` leads back to it. Otherwise it gives the open
  // window of the class, or a new closed one.
  return IsAlive() && !WindowManager::FindOpen(typeid(*this)) ? *this : Current();
}

// The node is still inactive afterwards, so that its components find their window when they come to life.
bool IWindow::Build() {
  const TemplatePtr source = Shared<TemplateLibrary>().Load("UIPrefabs/" + PrefabName());
  if (!source) return false;
  GameLog::Debug("Create Prefab Name {}", PrefabName());
  const UIRoot& root = UIRoot::Instance();
  const bool wholeScreen = mWindowStyle.Contains(WindowStyle::InRootLayer);
  mWndObject = InstantiateInactive(
      source, wholeScreen ? &root.RootLayer(CanvasLayer()) : &root.SafeLayer(CanvasLayer()));
  mWndObject->SetName(PrefabName());
  WindowManager::SetSortingOrderDirty();
  host_ = mWndObject->AddComponent<WindowHost>(easeIn);
  // Kept for `Close`, which puts it back if the style has `CullingMask`.
  if (const Camera* camera = root.MainUICamera()) cullingMask_ = camera->cullingMask;
  return true;
}

void IWindow::Open(const WindowArg& arg) {
  if (IWindow& window = Openable(); &window != this) return window.Open(arg);
  // A window that is already open does not run `OnOpen` again, so `arg` is dropped here.
  if (mWndObject) return ActivatingNewTop([this] { SetAsLastSibling(); });
  if (!Build()) return;
  mWndObject->SetActive(true);
  OnOpen(arg);
  // `OnOpen` may have closed the window, so the node is tested again.
  if (mWndObject) Active();
}

void IWindow::Preload(const WindowArg& arg) {
  if (IWindow& window = Openable(); &window != this) return window.Preload(arg);
  if (mWndObject || !Build()) return;
  mWndObject->SetActive(true);
  OnOpen(arg);
  mWndObject->SetActive(false);
}

void IWindow::Show() {
  if (mWndObject && !Visible()) ActivatingNewTop([this] { mWndObject->SetActive(true); });
}

void IWindow::Hide() {
  if (!Visible()) return;
  ActivatingNewTop([this] { mWndObject->SetActive(false); });
  OnHide();
}

void IWindow::Close() {
  // The exchange comes last, so a refused close does not set the flag. Once set it stays set, and
  // a `Close` called from within `OnClose` returns at once.
  if (!CanBeClosed || !mWndObject || std::exchange(closing_, true)) return;
  Guarded([this] { OnClose(); });
  if (mWindowStyle.Contains(WindowStyle::CullingMask)) {
    if (Camera* camera = UIRoot::Instance().MainUICamera()) camera->cullingMask = cullingMask_;
  }
  mWndObject->Destroy();
  WindowManager::SetSortingOrderDirty();
  ClearItemList();
  Retire();
}

void IWindow::Active() {
  // Repeated activation is harmless, since `AddToUpdate` skips a window already in its list.
  if (useUpdate) UIHandler::Instance().AddToUpdate(*this);
  OnActive();
}

void IWindow::OnActive() {
  UIRoot& root = UIRoot::Instance();
  UIResourceBar* bar = root.ResourceBar();
  if (!bar) return;
  const bool show = mWindowStyle.Contains(WindowStyle::ShowResources);
  // `ShowResources` wins over `HideResources`. `KeepOriginal` alone places the bar without showing
  // it, and with none of the three the bar is left as it is.
  if (!show && mWindowStyle.Contains(WindowStyle::HideResources)) return bar->Hide();
  if (!show && !mWindowStyle.Contains(WindowStyle::KeepOriginal)) return;
  root.PutOnCanvas(ECanvasLayer::Common, bar->SelfObject());
  root.CanvasOf(ECanvasLayer::Common)->SetSortingOrder(OwnCanvas()->SortingOrder() + 1);
  if (show && bar->NeedShow()) bar->Show();
}

void IWindow::SetAsLastSibling() {
  if (!mWndObject) return;
  mWndObject->SetAsLastSibling();
  WindowManager::SetSortingOrderDirty();
}

RoutineHandle IWindow::StartRoutine(Routine routine) {
  // Without a host, as before the window is built, the routine is not started and the handle is
  // empty.
  return host_ ? host_->StartRoutine(std::move(routine), this) : RoutineHandle();
}

// The items stay in memory as long as the window does, since one of them may be the caller.
void IWindow::ClearItemList() {
  // The item added last is closed first. Each leaves the list before its `Close`, so a nested call
  // does not meet it again.
  while (!itemList_.empty()) {
    UIItem& item = *closedItems_.emplace_back(std::move(itemList_.back()));
    itemList_.pop_back();
    item.Close();
  }
}

}  // namespace lanefall::inline ui
