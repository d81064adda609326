/*
 * Assigns sorting layers and orders through canvases, and clips particles through their materials.
 * The sorting components read the canvas or masks around their node once, at the start, except for
 * `ParticleSystemDepth`, which applies its own fixed values at each enabling. `SortOrder` instead
 * copies a world rectangle into materials, and has to repeat that to follow any change.
 */
#include "ui/effects/sorting.h"

#include "engine/scene/fields.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/mask.h"
#include "engine/toolkit/particles/particle_system.h"
#include "engine/toolkit/scroll_view.h"

namespace lanefall::inline ui {
namespace {

// Reuses the node's canvas if it has one, so calling this again just changes the layer and order.
void Sort(Node& node, int layer, int order) {
  Canvas& canvas = node.GetOrAddComponent<Canvas>();
  canvas.SetSortingLayer(layer);
  canvas.SetSortingOrder(order);
}

void Clip(Material& material, const Rect& rect) {
  material.SetRect(Material::kClipRect, rect);
  material.SetKeyword(Material::kClip, true);
}

}  // namespace

LANEFALL_COMPONENT(ParticleSystemDepth);
LANEFALL_COMPONENT(ParticleSystemDepthAuto);
LANEFALL_COMPONENT(CanvasAutoSet);
LANEFALL_COMPONENT(UIEffectClip);
LANEFALL_COMPONENT(SortOrder);

void ParticleSystemDepth::Configure(Fields& fields) {
  using enum ESortingLayer;
  fields.Choice("layer", layer_,
                {{"Default", Default},
                 {"SubWindow", SubWindow},
                 {"Popup", Popup},
                 {"MessageBox", MessageBox},
                 {"Common", Common},
                 {"Guide", Guide}});
  fields.Read("sortingOrder", sortingOrder_);
}

void ParticleSystemDepth::OnEnable() { Sort(GetNode(), static_cast<int>(layer_), sortingOrder_); }

void ParticleSystemDepthAuto::OnStart() {
  const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
  if (!canvas) return;
  // Read once, before the loop: if this canvas's own node carries particles, `Sort` raises its
  // order, and reading it again would lift the later systems higher still.
  const int layer = canvas->SortingLayer(), order = canvas->SortingOrder() + 1;
  for (ParticleSystem* particles : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    if (particles->GetNode().ActiveInHierarchy()) Sort(particles->GetNode(), layer, order);
  }
}

void CanvasAutoSet::Configure(Fields& fields) { fields.Read("needAdd", needAdd_); }

void CanvasAutoSet::OnStart() {
  // The search begins at the parent so that the node's own canvas isn't taken for the outer one;
  // the node must therefore have a parent. With the outer canvas at 10 and `needAdd` 2, this one
  // goes to 12.
  const Canvas* outer = GetNode().Parent()->GetComponentInParent<Canvas>();
  if (outer && GetNode().GetComponent<Canvas>())
    Sort(GetNode(), outer->SortingLayer(), outer->SortingOrder() + needAdd_);
}

void UIEffectClip::OnStart() {
  const Node& parent = *GetNode().Parent();
  // Only masks from the parent upwards count. Without one, the node's canvas keeps its own
  // sorting.
  const bool masked = parent.GetComponentInParent<Mask>() || parent.GetComponentInParent<RectMask>();
  if (Canvas* own = GetNode().GetComponent<Canvas>(); own && masked) own->InheritSorting();
}

void SortOrder::Configure(Fields& fields) {
  fields.Read("maskRect", maskRect_);
  fields.Read("targetMat", targetMat_);
  fields.Read("waitTimecd", waitTimecd_);
}

Routine SortOrder::SetMatLater() {
  co_await Seconds(waitTimecd_);
  SetMat();
}

void SortOrder::SetMat() {
  // A scroll view found here is kept in `maskRect_`, so later calls use it without choosing again.
  // A configured rectangle takes precedence.
  if (const auto* view = GetNode().GetComponentInParent<ScrollView>(); view && !maskRect_)
    maskRect_ = view->GetNode();
  if (!maskRect_) return;
  const Rect rect = maskRect_->WorldRect();
  for (ParticleSystem* particles : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    // Systems that are inactive now stay unclipped until a later `SetMat` finds them active.
    if (!particles->GetNode().ActiveInHierarchy()) continue;
    // The copy keeps the clipping from reaching other users of the same material. `targetMat_`
    // below is changed in place, so whatever draws with it is clipped.
    const MaterialPtr own = particles->GetMaterial() ? particles->GetMaterial()->Copy() : Material::Create();
    Clip(*own, rect);
    particles->SetMaterial(own);
  }
  if (targetMat_) Clip(*targetMat_, rect);
}

}  // namespace lanefall::inline ui
