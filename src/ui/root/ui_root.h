#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "ui/root/toast.h"
#include "ui/root/ui_resource_bar.h"
#include "ui/window/canvas_layer.h"

namespace lanefall::inline engine {
class Button;
class Camera;
class Canvas;
}  // namespace lanefall::inline engine

namespace lanefall::inline ui {

// The top of the interface: a canvas with a safe area for each layer, the toast, the overlays and the shared
// resource bar. It lasts for the whole run.
class UIRoot : public Component {
 public:
  static constexpr float kToastAlpha = 0.4f;

  // Builds the template "UIRoot" under `parent`, or as a top node that outlives scene loads.
  static UIRoot& Create(Node* parent = nullptr);
  // Throws while there is none.
  static UIRoot& Instance();
  static UIRoot* Find();

  Camera* MainUICamera() const { return camera_.Get(); }
  // Null for `unknown`.
  Canvas* CanvasOf(ECanvasLayer layer) const;
  Canvas& MainCanvas() const { return *CanvasOf(ECanvasLayer::Main); }
  Node& RootLayer(ECanvasLayer layer) const;
  // The part of a layer that no notch covers.
  Node& SafeLayer(ECanvasLayer layer) const;
  void PutOnCanvas(ECanvasLayer dest, Node* target) const;

  // The main canvas in whole canvas units, and the pixels of one unit; 0 while there is no root.
  static float GetMainCanvasV2X();
  static float GetMainCanvasV2Y();
  static float GetMainCanvasXYScaler();
  // The size that the templates are drawn for.
  static Vec2 GetMainCanvasV2();

  // Scales one layer, or all, to the screen's height or back to its width.
  void IpadMatchForWin(ECanvasLayer canvas, bool matchHeight);
  void IpadMatch(bool matchHeight);

  // How far the notch pushes things down, in pixels.
  float NotchOffsetY() const { return notchOffsetY * notchScale; }

  // Replaces the toast on screen, and fades out over `time`. It stands `offsetY` below the top, or with 0 in
  // the middle. The texts are as `LanguageManager::GetValidatedString` gives them.
  void ShowToast(std::string_view txt, float time, float offsetY = 0, ToastType type = ToastType::black,
                 std::string_view txt2 = {}, float alpha = kToastAlpha);
  void HideToast();
  // Covers the screen, and takes its taps, while an ad is awaited.
  void ShowAdWaiting(bool show);

  // Makes the shared resource bar, which windows show, hide and move by their styles.
  void CreateCommonComponent();
  bool CommonComponentExists() const { return resourceBar_ != nullptr; }
  // Null until it is made.
  UIResourceBar* ResourceBar() const { return resourceBar_.get(); }

  // Written by the safe areas: their top as a share of the screen, and the pixels above it.
  float notchScale = 0;
  float notchOffsetY = 0;
  Ref<Node> mainSafeArea;
  // The pixels at the bottom of the screen that the safe areas leave to the banner.
  float bannerHeight = 0;

  // The debug text panel and the button that steps through the languages, all hidden at first.
  Ref<Node> debugWnd, debugTextObj;
  Ref<Text> debugText;
  Ref<Button> languageBtn;
  Event<> OnLanBtnRefresh;

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  static constexpr int kLayerCount = static_cast<int>(ECanvasLayer::unknown);

  void TextClearBtnClick();
  void TextCloseBtnClick();
  void OnLanBtnClick();

  std::array<Ref<Canvas>, kLayerCount> canvases_;
  Ref<Camera> camera_;
  Ref<Toast> uiToast_;
  Ref<Node> adWaitingWnd_;
  Ref<Button> textClearBtn_, textCloseBtn_;
  std::unique_ptr<UIResourceBar> resourceBar_;
};

}  // namespace lanefall::inline ui
