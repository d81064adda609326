/*
 * Shows a press through the Down and Up triggers of one animator, and keeps the optional second
 * one disabled from press to release.
 */
#include "ui/widgets/click_mask_btn.h"

#include "engine/scene/fields.h"

namespace lanefall::inline ui {

LANEFALL_COMPONENT(ClickMaskBtn);

void ClickMaskBtn::Configure(Fields& fields) {
  if (!fields.Read("ani", ani_)) fields.Complain("ClickMaskBtn needs an ani");
  fields.Read("otherAni", otherAni_);
}

void ClickMaskBtn::OnEnable() {
  // Clears triggers left from an earlier showing; the second animator comes back on in case a
  // press never reached Release.
  ani_->ResetTrigger("Up");
  ani_->ResetTrigger("Down");
  if (otherAni_) otherAni_->SetEnabled(true);
}

void ClickMaskBtn::OnPointerDown(const PointerEvent&) {
  // An Up still pending from the last tap must not follow this Down.
  ani_->ResetTrigger("Up");
  ani_->SetTrigger("Down");
  if (otherAni_) otherAni_->SetEnabled(false);
}

void ClickMaskBtn::Release() {
  ani_->SetTrigger("Up");
  if (otherAni_) otherAni_->SetEnabled(true);
}

}  // namespace lanefall::inline ui
