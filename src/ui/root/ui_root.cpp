/*
 * Holds the interface's canvases and gives other code one place to reach them, the toast and the
 * debug controls. Configure reads the references from the template, and OnCreate then claims the
 * shared RootSeat, through which Find and Instance reach the root. Without a root Find gives null
 * while Instance throws, so the static size getters go through Find and answer 0.
 */
#include "ui/root/ui_root.h"

#include "core/game_log.h"
#include "core/language/language_manager.h"
#include "engine/base/registry.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline ui {
namespace {

struct RootSeat {
  Ref<UIRoot> root;
};

// The fields that name the canvases, in the order of `ECanvasLayer`.
constexpr std::string_view kCanvasFields[] = {"main", "subWindow", "popup", "messageBox", "common", "guide"};

// A canvas that is a hair short of a whole number of units, by rounding alone, counts as that number.
float WholeUnits(float length) { return std::floor(length + 0.01f); }

void MatchHeight(const Canvas& canvas, bool height) {
  canvas.GetNode().Require<CanvasScaler>().SetMatch(height ? 1 : 0);
}

}  // namespace

LANEFALL_COMPONENT(UIRoot);

UIRoot& UIRoot::Create(Node* parent) {
  Node& node = Instantiate(Shared<TemplateLibrary>().Load("UIPrefabs/UIRoot"), parent);
  if (!parent) node.KeepAcrossScenes();
  // If another root holds the seat, the new node destroys itself in OnCreate and the caller gets
  // the earlier root.
  return Instance();
}

UIRoot& UIRoot::Instance() {
  if (UIRoot* root = Find()) return *root;
  throw std::logic_error("there is no UI root");
}

UIRoot* UIRoot::Find() {
  const RootSeat* seat = FindShared<RootSeat>();
  return seat ? seat->root.Get() : nullptr;
}

void UIRoot::Configure(Fields& fields) {
  // A name's position in `kCanvasFields` decides which layer its canvas serves, and `kLayerCount`
  // may not exceed the number of names.
  for (int layer = 0; layer < kLayerCount; ++layer) fields.Read(kCanvasFields[layer], canvases_[layer]);
  fields.Read("camera", camera_);
  fields.Read("uiToast", uiToast_);
  fields.Read("adWaitingWnd", adWaitingWnd_);
  fields.Read("debugWnd", debugWnd);
  fields.Read("debugText", debugText);
  fields.Read("languageBtn", languageBtn);
  fields.Read("textClearBtn", textClearBtn_);
  fields.Read("textCloseBtn", textCloseBtn_);
}

void UIRoot::OnCreate() {
  // Tested before the seat is taken; afterwards Find would return this very root, and it would
  // destroy itself.
  if (Find()) {
    GameLog::Warn("WindowsRoot has exist! Destorying self");
    return GetNode().Destroy();
  }
  Shared<RootSeat>().root = this;
  mainSafeArea = SafeLayer(ECanvasLayer::Main);
  debugTextObj = debugText->GetNode();
  textClearBtn_->onClick.Bind(this, &UIRoot::TextClearBtnClick);
  textCloseBtn_->onClick.Bind(this, &UIRoot::TextCloseBtnClick);
  languageBtn->onClick.Bind(this, &UIRoot::OnLanBtnClick);
  GameLog::Info("WindowsRoot Awake");
}

Canvas* UIRoot::CanvasOf(ECanvasLayer layer) const {
  const auto index = static_cast<std::size_t>(layer);
  // The cast turns a negative value into a huge index, so this one test rejects both ends of the
  // range.
  return index < canvases_.size() ? canvases_[index].Get() : nullptr;
}

Node& UIRoot::RootLayer(ECanvasLayer layer) const {
  if (const Canvas* canvas = CanvasOf(layer)) return canvas->GetNode();
  throw std::invalid_argument("no canvas for that layer");
}

Node& UIRoot::SafeLayer(ECanvasLayer layer) const { return RootLayer(layer).Get("SafeArea"); }

void UIRoot::PutOnCanvas(ECanvasLayer dest, Node* target) const {
  if (target) target->SetParent(&SafeLayer(dest));
}

// WholeUnits rounds down after adding 0.01: a width of 1079.995 gives 1080, but 1079.5 gives 1079.
float UIRoot::GetMainCanvasV2X() { return Find() ? WholeUnits(Find()->MainCanvas().GetNode().Size().x) : 0; }
float UIRoot::GetMainCanvasV2Y() { return Find() ? WholeUnits(Find()->MainCanvas().GetNode().Size().y) : 0; }
float UIRoot::GetMainCanvasXYScaler() { return Find() ? Find()->MainCanvas().ScaleFactor() : 0; }

// The reference resolution set on the scaler, not the canvas's present size that the getters for X
// and Y return.
Vec2 UIRoot::GetMainCanvasV2() {
  return Find() ? Find()->MainCanvas().GetNode().Require<CanvasScaler>().ReferenceResolution() : Vec2(0);
}

void UIRoot::IpadMatchForWin(ECanvasLayer canvas, bool matchHeight) {
  // `unknown` is accepted and changes nothing; any other layer without a canvas is an error.
  if (canvas == ECanvasLayer::unknown) return;
  if (!CanvasOf(canvas)) throw std::invalid_argument("canvas");
  MatchHeight(*CanvasOf(canvas), matchHeight);
}

void UIRoot::IpadMatch(bool matchHeight) {
  for (const Ref<Canvas>& canvas : canvases_) MatchHeight(*canvas, matchHeight);
}

void UIRoot::ShowToast(std::string_view txt, float time, float offsetY, ToastType type, std::string_view txt2,
                       float alpha) {
  // The toast deactivates itself when its fade ends, so it has to be switched on again for each
  // message.
  uiToast_->SetActive(true);
  uiToast_->ShowToast(txt, time, offsetY, type, txt2, alpha);
}

void UIRoot::HideToast() { uiToast_->SetActive(false); }

void UIRoot::ShowAdWaiting(bool show) { adWaitingWnd_->SetActive(show); }

void UIRoot::CreateCommonComponent() {
  // Repeated calls keep the first bar, which the root owns.
  if (!resourceBar_) resourceBar_ = std::make_unique<UIResourceBar>(&SafeLayer(ECanvasLayer::Common));
}

void UIRoot::TextClearBtnClick() { debugText->SetText(""); }

void UIRoot::TextCloseBtnClick() {
  debugWnd->SetActive(false);
  debugTextObj->SetActive(false);
  // The text is emptied as well as hidden, so old lines do not come back when it is next shown.
  TextClearBtnClick();
}

void UIRoot::OnLanBtnClick() {
  // Steps to the next language and wraps around: with five of them, index 4 leads back to 0.
  const int next = (LanguageManager::GetLangIndex(LanguageManager::UsedLanguage()) + 1) % kLanguageCount;
  LanguageManager::UseLanguage(kLanguageNames[next]);
  languageBtn->GetNode().Get<Text>("Text").SetText(kLanguageNativeNames[next]);
  // Raised last, so that listeners already find the new language in use.
  OnLanBtnRefresh.Raise();
}

}  // namespace lanefall::inline ui
