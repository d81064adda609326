/*
 * Dresses one toast node for the requested type, then fades it out and deactivates it. ShowToast
 * sets every part on or off according to the type, so no part of the previous message stays
 * visible, and then hands over to FadeOut.
 */
#include "ui/root/toast.h"

#include "engine/scene/fields.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tweens.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline ui {

LANEFALL_COMPONENT(Toast);

void Toast::Configure(Fields& fields) {
  group_ = GetNode().Require<CanvasGroup>();
  fields.Read("rectImage", rectImage_);
  fields.Read("toastText", toastText_);
  fields.Read("toastText2", toastText2_);
  fields.Read("textImage1", textImage1_);
  fields.Read("textImage2", textImage2_);
  fields.Read("plate", plate_);
  fields.Read("root", root_);
  fields.Read("moreAdiRoot", moreAdiRoot_);
  fields.Read("blackBg", blackBg_);
}

void Toast::ShowToast(std::string_view txt, float time, float offsetY, ToastType type, std::string_view txt2,
                      float alpha) {
  using enum ToastType;
  // An offset of exactly 0 stands for half the canvas height, so a height of 1920 gives a y of
  // -960; stayAdi takes the 0 literally.
  const bool centred = offsetY == 0 && type != stayAdi;
  rectImage_->GetNode().SetAnchoredPosition({0, centred ? -UIRoot::GetMainCanvasV2Y() / 2 : -offsetY});
  const bool dark = type == black || type == star;
  rectImage_->SetColor(dark ? kBlack.WithAlpha(alpha) : kWhite);
  plate_->SetActive(dark);

  toastText_->SetActive(type == black);
  toastText2_->SetActive(type == shop);
  root_->SetActive(type == star);
  moreAdiRoot_->SetActive(type == stayAdi);
  blackBg_->SetActive(type == stayAdi);
  if (type != stayAdi) (type == black ? toastText_ : type == shop ? toastText2_ : textImage1_)->SetText(txt);
  if (type == star) textImage2_->SetText(txt2);
  FadeOut(time);
}

// In unscaled time, so that a toast over a paused round goes away too.
void Toast::FadeOut(float time) {
  // Without this, the fade of an earlier toast could finish during the new one and deactivate it.
  fade_.Kill();
  group_->SetAlpha(1);
  // InExpo keeps the toast readable for long: halfway through `time` it has lost only about 3
  // percent of its alpha.
  fade_ = TweenFade(*group_, 0, time).SetEase(Ease::InExpo).SetUnscaled().OnComplete(this, [this] {
    SetActive(false);
  });
}

}  // namespace lanefall::inline ui
