#pragma once

#include <string>

#include "engine/toolkit/control.h"

namespace lanefall::inline engine {

class Text;

// A text box of one line. It writes into its `label`, shows its `placeholder` while it is empty, and slides a
// text that is too long so that the caret stays in view.
class InputField : public Control, public FocusHandler {
 public:
  InputField();

  Event<const std::string&> onValueChanged;
  // When it loses the keyboard, and before that `onSubmit` if Return was the cause.
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  bool Focused() const { return focused_; }
  void Focus();
  void Unfocus();

  // In characters; 0 for no limit.
  int characterLimit = 0;
  // Takes only digits, and a minus sign in front.
  bool integer = false;

  void Configure(Fields& fields) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextTyped(std::string_view utf8) override;
  bool OnKey(std::string_view name) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  bool Accepts(std::string_view character) const;
  void Erase(std::size_t from, std::size_t to);
  void Changed();
  void Show();
  void MoveCaret(std::size_t offset);

  std::string text_;
  std::size_t caret_ = 0;
  bool focused_ = false;
  double blinkStart_ = 0;
  float shownAtWidth_ = 0;
  // The label's own, which a text that runs right to left mirrors.
  float alignment_ = 0;
  Ref<Text> label_;
  Ref<Node> placeholder_, caretNode_;
};

}  // namespace lanefall::inline engine
