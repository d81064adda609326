/*
 * Moves text that is too wide for its box, in two ways. `ScrollUIText` measures on a restart, then
 * shifts two texts each frame, and whichever has left the box jumps behind the other. `ComMarquee`
 * moves one node between two limits and turns at each.
 */
#include "ui/widgets/running_text.h"

#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline ui {
namespace {

constexpr float kGapBetweenCopies = 100;

}  // namespace

LANEFALL_COMPONENT(ScrollUIText);
LANEFALL_COMPONENT(ComMarquee);

void ScrollUIText::Configure(Fields& fields) {
  if (!fields.Read("selfText", selfText_) || !fields.Read("childText", childText_))
    fields.Complain("ScrollUIText needs a selfText and a childText");
  fields.Read("speed", speed_);
}

void ScrollUIText::Restart() {
  Node& text = selfText_->GetNode();
  Node& copy = childText_->GetNode();
  running_ = selfText_->GetText();
  // Done before the width is read, so that it belongs to the new text.
  RebuildLayout(text);
  const float width = text.Size().x, boxWidth = text.Parent()->Size().x;
  canMove_ = boxWidth < width;
  childText_->SetText(canMove_ ? *running_ : "");
  RebuildLayout(copy);
  text.SetX(0);
  // With a width of 300 the copy starts at 400.
  copy.SetX(canMove_ ? width + kGapBetweenCopies : width);
  // Where the text has just left the box.
  leftX_ = -(text.AnchorMin().x + text.AnchorMax().x) / 2 * boxWidth - (1 - text.Pivot().x) * width;
}

void ScrollUIText::LateUpdate() {
  // An empty `running_` differs from any string, even an empty one, so enabling forces a restart.
  if (running_ != selfText_->GetText()) return Restart();
  if (!canMove_) return;
  Advance(selfText_->GetNode(), childText_->GetNode());
  Advance(childText_->GetNode(), selfText_->GetNode());
}

void ScrollUIText::Advance(Node& text, const Node& other) const {
  text.SetX(text.AnchoredPosition().x - speed_ * Shared<Clock>().DeltaTime());
  if (text.AnchoredPosition().x < leftX_)
    text.SetAnchoredPosition(other.AnchoredPosition() + Vec2(other.Size().x + kGapBetweenCopies, 0));
}

void ComMarquee::Configure(Fields& fields) {
  if (!fields.Read("graphic", graphic_)) fields.Complain("ComMarquee needs a graphic");
  fields.Read("padding", padding_);
  fields.Read("speed", speed_);
}

void ComMarquee::OnStart() { restingPosition_ = graphic_->AnchoredPosition(); }

void ComMarquee::Update() {
  const float excess = graphic_->Size().x - GetNode().Size().x;
  // Only a narrower text rests; one of exactly the box's width still slides.
  if (excess < 0) return graphic_->SetAnchoredPosition(restingPosition_);
  const float x = graphic_->AnchoredPosition().x + direction_ * speed_;
  graphic_->SetX(x);
  // With an excess of 100, a padding of 20 and a pivot of 0.5, it turns at 70 and -70. The
  // direction is set, not negated, so a text still past a limit keeps heading back.
  if (x >= padding_ + excess * graphic_->Pivot().x) {
    direction_ = -1;
  } else if (x <= -(padding_ + excess * (1 - graphic_->Pivot().x))) {
    direction_ = 1;
  }
}

}  // namespace lanefall::inline ui
