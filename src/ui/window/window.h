#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "ui/item/ui_item.h"
#include "ui/window/canvas_layer.h"
#include "ui/window/window_manager.h"
#include "ui/window/window_style.h"

namespace lanefall::inline engine {
class Canvas;
}

namespace lanefall::inline ui {

class WindowHost;

// What a window is opened with: nothing, a value, or a pointer to a table row.
class WindowArg {
 public:
  WindowArg() = default;
  template <class T>
  requires(!std::same_as<T, WindowArg>) WindowArg(T value) : value_(std::move(value)) {}

  // The value, as `arg.As<ConfirmType>()`, or the row, as `arg.As<SongData>()`; null for anything else.
  template <class T>
  const T* As() const {
    if (const auto* row = std::any_cast<const T*>(&value_)) return *row;
    if (const auto* row = std::any_cast<T*>(&value_)) return *row;
    return std::any_cast<T>(&value_);
  }

 private:
  std::any value_;
};

// The template that a window class is built from.
struct WindowPrefabAttribute {
  explicit WindowPrefabAttribute(std::string name) : prefabName(std::move(name)) {}
  const std::string& PrefabeName() const { return prefabName; }

  std::string prefabName;
};

// A page, pop-up or overlay, whatever its class. Derive from `Window<T>` below.
//
// A window is closed, visible or hidden. Closing ends its subscriptions, tweens and routines at once, and
// frees it at the end of the frame; the next opening makes a new one.
class IWindow : public Object {
 public:
  ~IWindow() override;

  // The template, in "UIPrefabs". It is named after the class unless this is overridden.
  virtual WindowPrefabAttribute WindowPrefab() const;
  std::string PrefabName() const { return WindowPrefab().PrefabeName(); }
  virtual ECanvasLayer CanvasLayer() const { return ECanvasLayer::SubWindow; }
  Canvas* OwnCanvas() const;
  // Null while the window is closed.
  Node* WndObject() const { return mWndObject.Get(); }
  bool Visible() const { return mWndObject && mWndObject->ActiveSelf(); }
  WindowStyle WinStyle() const { return mWindowStyle; }

  // Builds and activates a closed window. An open one only moves to the front of its layer.
  void Open(const WindowArg& arg = {});
  // Builds a closed window and leaves it hidden.
  void Preload(const WindowArg& arg = {});
  void Show();
  // Activates the window that this uncovers.
  virtual void Hide();
  // Does not activate the window that this uncovers.
  virtual void Close();
  void Active();
  void SetAsLastSibling();
  // Every frame while the window is visible, with `useUpdate`.
  virtual void Update() {}
  void ShowPage(std::string_view /*page*/) {}

  // The routine ends when the window is hidden or closed.
  RoutineHandle StartRoutine(Routine routine);

  bool CanBeClosed = true;

 protected:
  // The template is built: find the controls here.
  virtual void OnOpen(const WindowArg&) {}
  // Each time the window becomes the topmost visible one. An override calls this one, which places the shared
  // resource bar.
  virtual void OnActive();
  virtual void OnHide() {}
  virtual void OnClose() {}

  // A node of the window, or its component, by a path that may start at any depth.
  Node& Get(std::string_view path) const { return mWndObject->Get(path); }
  template <class T>
  T& Get(std::string_view path) const {
    return mWndObject->Get<T>(path);
  }

  // Makes an item that is closed with the window:  AddItem<UIResourceBar>(&Get("Top"), 1);
  template <class Item, class... Args>
  Item& AddItem(Args&&... args) {
    return static_cast<Item&>(*itemList_.emplace_back(std::make_unique<Item>(std::forward<Args>(args)...)));
  }
  void ClearItemList();

  Ref<Node> mWndObject;
  // Set these three in the constructor.
  WindowStyle mWindowStyle;
  bool useUpdate = false;
  // The window fades in whenever it appears, by the canvas group of its root.
  bool easeIn = true;

 private:
  // The instance that stands for this window's class now.
  virtual IWindow& Current() const = 0;
  // The window that takes a call to open: another, if this one has been closed or overtaken.
  IWindow& Openable();
  bool Build();

  Ref<WindowHost> host_;
  std::vector<std::unique_ptr<UIItem>> itemList_;
  std::vector<std::unique_ptr<UIItem>> closedItems_;
  int cullingMask_ = 0;
  bool closing_ = false;
};

// The base of a window class T, which needs a public constructor without arguments.
//
//   class ConfirmWnd : public Window<ConfirmWnd> {
//     ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }
//     void OnOpen(const WindowArg& arg) override { okBtn_ = Get<Button>("OkBtn"); }
//     …
//   };
//   GlobalFunc::OpenWnd<ConfirmWnd>(ConfirmType::lineMove);
template <class T>
class Window : public IWindow {
 public:
  // The open window. While there is none, each call gives a new closed one, good until the end of the frame.
  static T& Instance() {
    T* open = Find();
    return open ? *open : static_cast<T&>(WindowManager::Adopt(std::make_unique<T>()));
  }
  // The open window, visible or hidden; null while there is none.
  static T* Find() { return static_cast<T*>(WindowManager::FindOpen(typeid(T))); }
  static bool Exist() { return Find() != nullptr; }
  static std::vector<IWindow*> AllWindows() { return WindowManager::AllWindows(); }

 private:
  IWindow& Current() const final { return Instance(); }
};

}  // namespace lanefall::inline ui

namespace lanefall::GlobalFunc {

// A window's template is built in, so there is never anything to wait for.
template <class T>
void PreloadWnd(const std::function<void()>& onLoad) {
  if (onLoad) onLoad();
}

// Opens the window with `arg`. One that is open already is only shown, and does not get the argument.
template <class T>
void OpenWnd(const WindowArg& arg = {}, const std::function<void()>& onOpen = {}) {
  if (T* open = T::Find()) {
    open->Show();
  } else {
    T::Instance().Open(arg);
  }
  if (onOpen) onOpen();
}

}  // namespace lanefall::GlobalFunc
