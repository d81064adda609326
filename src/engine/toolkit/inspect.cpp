/*
 * Answers questions about what is visible and what can be pressed, from the state of the scene.
 * Visibility and touch blocking are gathered by walking from the node up through its parents,
 * while TapReaches starts from the canvas stack's hit test and climbs to whichever node would
 * handle the press.
 */
#include "engine/toolkit/inspect.h"

#include "engine/base/registry.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/text/color_tags.h"
#include "engine/text/unicode.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/canvas_stack.h"
#include "engine/toolkit/control.h"
#include "engine/toolkit/mask.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline engine {
namespace {

// Fainter than this, nothing can be made out.
constexpr float kFaintest = 0.01f;

// Finds the first enabled component that also implements PressHandler, or null if there is none.
const Component* PressHandlerOf(const Node& node) {
  for (const auto& component : node.Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<PressHandler*>(component.get()))
      return component.get();
  }
  return nullptr;
}

}  // namespace

std::optional<Rect> VisibleRect(const Node& node) {
  if (!node.ActiveInHierarchy()) return std::nullopt;
  Rect rect = node.WorldRect().Intersection(Shared<World>().Root().WorldRect());
  float alpha = 1;
  bool masked = true;
  // Group alphas multiply all the way up: 0.1 inside 0.05 gives 0.005, which counts as faded out.
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const CanvasGroup* group = FindByRole<CanvasGroup>(*above)) alpha *= group->Alpha();
    if (masked && (FindByRole<RectMask>(*above) || FindByRole<Mask>(*above))) {
      rect = rect.Intersection(above->WorldRect());
    }
    if (const Canvas* canvas = FindByRole<Canvas>(*above)) {
      if (canvas->camera && !canvas->camera->Sees(canvas->cullingLayer)) return std::nullopt;
      // A canvas with its own sorting escapes the masks above it. A mask on the canvas's own node
      // still cuts, as it was applied just before.
      masked &= !canvas->OverridesSorting();
    }
  }
  return alpha < kFaintest || rect.Empty() ? std::nullopt : std::optional(rect);
}

bool TakesTaps(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const CanvasGroup* group = FindByRole<CanvasGroup>(*above);
    if (group && !group->BlocksRaycasts()) return false;
  }
  const Control* control = FindByRole<Control>(node);
  // A Control has the last word, even if another press handler sits on the same node.
  return control ? control->Answers() : PressHandlerOf(node) != nullptr;
}

bool TapReaches(const Node& node, Vec2 screenPoint) {
  const Node* hit = Shared<CanvasStack>().HitTest(screenPoint);
  while (hit && hit != &node && !PressHandlerOf(*hit)) hit = hit->Parent();
  // Hitting a label inside a button counts as reaching the button, unless a handler in between
  // takes the press. A miss leaves `hit` null and gives false.
  return hit == &node;
}

std::optional<std::string> ShownText(const Node& node) {
  const Text* text = node.GetComponent<Text>();
  if (!text || !text->IsActiveAndEnabled() || text->Alpha() < kFaintest) return std::nullopt;
  return WithoutDirectionMarks(WithoutColorTags(text->GetText()));
}

bool TextOverflows(const Node& node) {
  Text* text = node.GetComponent<Text>();
  return text && text->IsActiveAndEnabled() && text->Overflows();
}

}  // namespace lanefall::inline engine
