#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Button;
class Text;
}  // namespace lanefall::inline engine

namespace lanefall::inline ui {

// A row of the language list. Its `Button` switches to its language; the fields are the `label`, and the
// nodes `isOn` and `isOFF` that mark it as the one in use or not.
class LanguageItem : public Component {
 public:
  // One of `LanguageManager::languageNativeNames`.
  void Init(std::string_view nativeName);

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Mark();

  Ref<Text> label_;
  Ref<Node> isOn_, isOff_;
  Ref<Button> button_;
  std::string language_;
};

}  // namespace lanefall::inline ui
