#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace lanefall::inline engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace lanefall::inline engine

namespace lanefall::inline ui {

enum class ToastType {
  black,    // light text on a dark plate
  shop,     // dark text on a white plate
  star,     // a number of stars, then a second text
  stayAdi,  // the notice of an ad's reward, over a dimmed screen
};

// A short message that fades away by itself; `UIRoot::ShowToast` shows it.
class Toast : public Component {
 public:
  void ShowToast(std::string_view txt, float time, float offsetY, ToastType type, std::string_view txt2,
                 float alpha);

  void Configure(Fields& fields) override;

 private:
  void FadeOut(float time);

  Ref<CanvasGroup> group_;
  Ref<Image> rectImage_;
  Ref<Text> toastText_, toastText2_, textImage1_, textImage2_;
  Ref<Node> plate_, root_, moreAdiRoot_, blackBg_;
  Tween fade_;
};

}  // namespace lanefall::inline ui
