/*
 * Ties a plain object to one scene node and carries it from opening to closing. CreateItem builds
 * the node from a template and SetObject takes over one that exists; both end in InitializeOnce,
 * which SetData also goes through, so Initialize runs a single time whichever comes first. Show,
 * Hide and Fade work on the CanvasGroup of that node, and the setters for name, size and grey
 * leave everything as it is while there is no node.
 */
#include "ui/item/ui_item.h"

#include "core/constant_data.h"
#include "core/game_log.h"
#include "engine/base/registry.h"
#include "engine/scene/template.h"
#include "engine/text/unicode.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tweens.h"
#include "resources/sprite_manager.h"
#include "ui/extensions.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline ui {
namespace {

Node& MainCanvasNode() { return UIRoot::Instance().RootLayer(ECanvasLayer::Main); }

// Searches depth first, a node before its children. The caller folds `foldedName` beforehand,
// since only the node's own name is folded here. Without `includeInactive`, an inactive node ends
// the search of its whole branch.
Node* FindFolded(Node& node, const std::string& foldedName, bool includeInactive) {
  if (!includeInactive && !node.ActiveInHierarchy()) return nullptr;
  if (FoldCase(node.Name()) == foldedName) return &node;
  for (Node* child : node.Children()) {
    if (Node* found = FindFolded(*child, foldedName, includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace

constexpr std::string_view kPrefabFolder = "UIPrefabs";

TemplatePtr UIItem::PrefabInstance() const {
  const TemplatePtr source =
      Shared<TemplateLibrary>().Load(fmt::format("{}/{}", kPrefabFolder, PrefabName()));
  if (!source) GameLog::Error("Can not load prefab: {}", PrefabName());
  return source;
}

void UIItem::DestroyPrefabInstance() const {
  Shared<TemplateLibrary>().Forget(fmt::format("{}/{}", kPrefabFolder, PrefabName()));
}

void UIItem::DestroyAllPrefabInstance() { Shared<TemplateLibrary>().ForgetFolder(kPrefabFolder); }

void UIItem::CreateItem(Node* parent, int typeCount) {
  self = Instantiate(PrefabInstance(), parent ? parent : &MainCanvasNode());
  self->SetName("");
  // Set before the hooks run, because an OnShow may read it to choose which parts to show.
  showTypeCount = typeCount;
  OnOpen();
  OnShow();
  InitializeOnce();
}

void UIItem::SetObject(Node* node, Node* parent, std::string_view name) {
  if (!node) return GameLog::Warn("'In_self' is null, no SelfObject will be set for {}", PrefabName());
  self = node;
  const bool atTop = !node->Parent() || !node->Parent()->Parent();
  // With a parent, a node that is under it already stays put. Without one, only a node that has no
  // grandparent moves to the main canvas; one nested deeper keeps its place.
  if (parent ? !node->IsUnder(*parent) : atTop) {
    const Vec2 place = node->WorldPosition();
    node->SetParent(parent ? parent : &MainCanvasNode());
    node->SetWorldPosition(place);
  }
  if (!name.empty()) node->SetName(std::string(name));
  InitializeOnce();
}

void UIItem::InitializeOnce() {
  // The flag is set before the call, so an Initialize that itself calls SetData does not run
  // again.
  if (!std::exchange(initialized_, true)) Initialize();
}

Node* UIItem::Control(std::string_view name, bool includeInactive) const {
  return Control(name, self.Get(), includeInactive);
}

Node* UIItem::Control(std::string_view name, Node* parent, bool includeInactive) {
  return parent ? FindFolded(*parent, FoldCase(name), includeInactive) : nullptr;
}

void UIItem::Show() {
  if (!self) return GameLog::Warn("Try to show a instance of '{}' with no 'SelfObject'.", PrefabName());
  OnShow();
  self->SetActive(true);
  CanvasGroup& group = self->GetOrAddComponent<CanvasGroup>();
  // A fade still running would go on pulling the alpha to 0 after it is set to 1 here.
  KillTweens(&group);
  group.SetAlpha(1);
}

void UIItem::Hide() {
  if (!self) return;
  OnHide();
  self->SetActive(false);
  self->GetOrAddComponent<CanvasGroup>().SetAlpha(0);
}

void UIItem::Close() {
  OnClose();
  if (!self) return;
  self->Destroy();
  GameLog::Info("Destroy {}: {}.", PrefabName(), self->Name());
}

void UIItem::SetActive(bool active) {
  if (self) self->SetActive(active);
}

void UIItem::SetName(std::string name) {
  if (self) self->SetName(std::move(name));
}

// The node stays active at alpha 0, so a fade alone does not make NeedShow true. Without a node
// `onFaded` is never called.
void UIItem::Fade(std::function<void()> onFaded) {
  if (!self) return;
  TweenFade(self->GetOrAddComponent<CanvasGroup>(), 0, ConstantData::UI_Fade_Time)
      .OnComplete(this, std::move(onFaded));
}

void UIItem::SetData(std::any data) {
  data_ = std::move(data);
  InitializeOnce();
  OnUpdate();
}

bool UIItem::IsLayoutElement() const { return self && self->GetComponent<LayoutElement>(); }

void UIItem::SetSize(Vec2 size) {
  // Without a node the size is not stored either, as the test stops before the exchange.
  if (!self || std::exchange(size_, size) == size) return;
  self->SetSizeDelta(size);
  if (!IsLayoutElement()) return;
  LayoutElement& element = self->GetOrAddComponent<LayoutElement>();
  element.preferredWidth = size.x;
  element.preferredHeight = size.y;
}

void UIItem::SetGray(bool gray) {
  if (self && std::exchange(gray_, gray) != gray) SetGray(*self, gray);
}

// The grey material takes a red channel of 0 as its cue.
void UIItem::SetGray(Node& target, bool gray) {
  for (Graphic* graphic : target.GetComponentsInChildren<Graphic>()) {
    const bool isImage = dynamic_cast<Image*>(graphic);
    if (!isImage && !dynamic_cast<Text*>(graphic)) continue;
    if (isImage) graphic->SetMaterial(gray ? SpriteManager::Instance()->DeSaturatMat : nullptr);
    // Red is overwritten, not remembered: a colour with red 0.5 comes back from grey with red 1.
    GraphicExtensions::SetRed(*graphic, gray ? 0 : 1);
    graphic->SetAlpha(1);
  }
}

}  // namespace lanefall::inline ui
