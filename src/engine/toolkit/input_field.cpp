/*
 * Edits one line of UTF-8 text at a caret and draws it through a label. The text and the caret's
 * byte offset are kept in logical order, and Show derives the visible part, its visual order and
 * the caret's place from them. Typing and erasing end in Changed, which redraws and then notifies.
 * The keyboard comes and goes through the router's selection, which Focus and Unfocus change and
 * OnSelect and OnDeselect answer.
 */
#include "engine/toolkit/input_field.h"

#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "engine/text/unicode.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/input.h"
#include "engine/toolkit/pointer_router.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kCaretHeightInEms = 1.15f;
constexpr double kBlinkPeriod = 1;

// Gives the offset where the letter that ends at `offset` begins, or 0 at the start. It works on a
// copy of the text before the caret, and RemoveLastLetter decides how much belongs to one letter.
std::size_t LetterBefore(std::string_view text, std::size_t offset) {
  std::string before(text.substr(0, offset));
  if (!before.empty()) RemoveLastLetter(before);
  return before.size();
}

// There is no direct way forward over a letter, so it adds characters until LetterBefore finds one
// that starts past `offset`. If "e" and a two-byte accent form one letter before "x", then from 0
// the end goes to 1 and 3. At 4 the last letter starts at 3, so the answer is 3.
std::size_t LetterAfter(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return text.size();
  std::size_t end = offset;
  NextCharacter(text, end);
  for (std::size_t further = end; further < text.size(); end = further) {
    NextCharacter(text, further);
    if (LetterBefore(text, further) > offset) break;
  }
  return end;
}

// The part of the line, in visual order, that lies to the left of a caret. An invisible character, which has
// no direction of its own and lets Arabic letters join across it, stands in for the caret.
std::string LeftOfCaret(std::string_view text, std::size_t caret) {
  constexpr std::string_view kStandIn = "\u206F";
  const std::string line = ToVisualOrder(std::string(text).insert(caret, kStandIn));
  return line.substr(0, line.find(kStandIn));
}

// With the caret at offset 0, a line that runs left to right has nothing to its left, while one
// that starts right to left has letters there. Empty text counts as left to right.
bool StartsRightToLeft(std::string_view text) { return !LeftOfCaret(text, 0).empty(); }

// Measured between two marks, so that blanks at the ends count.
float WidthOf(const std::string& line, const Text& label) {
  const TextStyle style{.font = label.GetFont(), .size = label.FontSize(), .richText = false};
  TextLayout layout;
  layout.Set("||", style);
  const float marks = layout.Size().x;
  layout.Set('|' + line + '|', style);
  return layout.Size().x - marks;
}

}  // namespace

LANEFALL_COMPONENT(InputField);

InputField::InputField() { pressedScale = 1; }

void InputField::SetText(std::string_view text) {
  if (text == text_) return;
  SetTextWithoutNotify(text);
  onValueChanged.Raise(std::string(text_));
}

// Neither the character limit nor `integer` is checked here, as Accepts judges typed text alone.
void InputField::SetTextWithoutNotify(std::string_view text) {
  text_ = text;
  MoveCaret(text_.size());
}

void InputField::Focus() { Shared<PointerRouter>().Select(&GetNode()); }

// Deselects only while this node is the selected one, so as not to take the keyboard from another.
void InputField::Unfocus() {
  if (PointerRouter& router = Shared<PointerRouter>(); router.Selected() == &GetNode())
    router.Select(nullptr);
}

void InputField::OnCreate() {
  if (!label_) label_ = FindOrAddLabel(GetNode());
  label_->SetWrap(false);
  label_->SetEllipsis(true);
  label_->SetRichText(false);
  // Has to be read before the first Show, which writes the mirrored alignment into the label.
  // Reading it back later could mirror it twice.
  alignment_ = label_->GetAlignment().x;

  caretNode_ = Node::Create("Caret", &label_->GetNode(), false);
  caretNode_->SetAnchors({0, 0.5f}, {0, 0.5f});
  caretNode_->SetSizeDelta({kCaretWidth, label_->FontSize() * kCaretHeightInEms});
  caretNode_->AddComponent<Image>().SetColor(label_->GetColor());
  Show();
}

void InputField::OnDisable() {
  Control::OnDisable();
  // Cleared before Unfocus, so that a deselection caused by disabling raises no onEndEdit.
  focused_ = false;
  Unfocus();
}

void InputField::LateUpdate() {
  Control::LateUpdate();
  // How much text fits depends on the width, which layout may change after the text was last
  // shown.
  if (label_->GetNode().Size().x != shownAtWidth_) Show();
  const double sinceMoved = Shared<Clock>().UnscaledTime() - blinkStart_;
  // The caret shows in the first half of each period: 1.3 after a move leaves 0.3 and shows it,
  // 1.7 leaves 0.7 and hides it. Moving restarts the period, so a caret in motion stays visible.
  caretNode_->SetActive(focused_ && std::fmod(sinceMoved, kBlinkPeriod) < kBlinkPeriod / 2);
}

void InputField::OnSelect() {
  if (!Answers()) return Unfocus();
  focused_ = true;
  MoveCaret(text_.size());
}

void InputField::OnDeselect() {
  if (std::exchange(focused_, false)) onEndEdit.Raise(std::string(text_));
}

// Characters are judged one at a time against the text so far. With a limit of 3 and "ab" in the
// box, typing "cd" adds the "c" and drops the "d". Handlers hear of the whole input once, and not
// at all if nothing was taken.
void InputField::OnTextTyped(std::string_view utf8) {
  const std::size_t oldSize = text_.size();
  for (std::size_t offset = 0; offset < utf8.size();) {
    std::string character;
    AppendCharacter(character, NextCharacter(utf8, offset));
    if (!Accepts(character)) continue;
    text_.insert(caret_, character);
    caret_ += character.size();
  }
  if (text_.size() != oldSize) Changed();
}

bool InputField::Accepts(std::string_view character) const {
  // Unsigned, so that the lead byte of a longer UTF-8 character does not compare as less than a
  // blank.
  const auto first = static_cast<unsigned char>(character.front());
  if (first < ' ' || first == '\x7F') return false;
  if (characterLimit > 0 && std::cmp_greater_equal(CountCharacters(text_), characterLimit)) return false;
  if (!integer) return true;
  // Nothing may go in front of a minus sign, neither a digit nor a second minus.
  if (caret_ == 0 && text_.starts_with('-')) return false;
  return (first >= '0' && first <= '9') || (first == '-' && caret_ == 0);
}

// Takes every key, so that typing sets off none of the game's own.
bool InputField::OnKey(std::string_view name) {
  if (SameKey(name, "Backspace")) Erase(LetterBefore(text_, caret_), caret_);
  if (SameKey(name, "Delete")) Erase(caret_, LetterAfter(text_, caret_));
  // Arrows move the way they point on the screen: in a text that starts right to left, the later
  // letters lie to the left.
  const bool mirrored = StartsRightToLeft(text_);
  if (SameKey(name, mirrored ? "Right" : "Left")) MoveCaret(LetterBefore(text_, caret_));
  if (SameKey(name, mirrored ? "Left" : "Right")) MoveCaret(LetterAfter(text_, caret_));
  if (SameKey(name, "Home")) MoveCaret(0);
  if (SameKey(name, "End")) MoveCaret(text_.size());
  const bool submits = SameKey(name, kKeyReturn) || SameKey(name, "Keypad Enter");
  if (submits) onSubmit.Raise(std::string(text_));
  // Escape also ends the editing and keeps what was typed, but raises no onSubmit.
  if (submits || SameKey(name, kKeyBack)) Unfocus();
  return true;
}

void InputField::Erase(std::size_t from, std::size_t to) {
  if (from == to) return;
  text_.erase(from, to - from);
  caret_ = from;
  Changed();
}

// Handlers get a copy, since they may set the text again.
void InputField::Changed() {
  MoveCaret(caret_);
  onValueChanged.Raise(std::string(text_));
}

void InputField::MoveCaret(std::size_t offset) {
  caret_ = offset;
  blinkStart_ = Shared<Clock>().UnscaledTime();
  Show();
}

void InputField::Show() {
  if (placeholder_) placeholder_->SetActive(text_.empty());
  // Text may be set before OnCreate has made the caret. It is then just stored, and OnCreate shows
  // it.
  if (!caretNode_) return;

  shownAtWidth_ = label_->GetNode().Size().x;
  const std::string_view text = text_;
  // Walks back from the caret while the letters up to it still fit. In a label 100 wide, the caret
  // leaves 96: with letters 20 wide and the caret after the tenth, four take 80 and a fifth would
  // make 100, so the text is shown from the seventh letter on.
  std::size_t first = caret_;
  for (std::size_t earlier; first > 0; first = earlier) {
    earlier = LetterBefore(text, first);
    if (WidthOf(ToVisualOrder(text.substr(earlier, caret_ - earlier)), *label_) > shownAtWidth_ - kCaretWidth)
      break;
  }
  const std::string_view shown = text.substr(first);
  const std::string line = ToVisualOrder(shown);
  const float align = StartsRightToLeft(text) ? 1 - alignment_ : alignment_;
  label_->SetText(line);
  label_->SetAlignment({align, label_->GetAlignment().y});

  const float left = std::max(shownAtWidth_ - WidthOf(line, *label_), 0.0f) * align;
  caretNode_->SetX(std::min(left + WidthOf(LeftOfCaret(shown, caret_ - first), *label_), shownAtWidth_));
}

void InputField::Configure(Fields& fields) {
  Control::Configure(fields);
  // Written directly, so no event is raised, and the caret stays put until the box is selected.
  fields.Read("text", text_);
  fields.Read("limit", characterLimit);
  fields.Read("integer", integer);
  fields.Read("label", label_);
  if (!fields.Read("placeholder", placeholder_)) placeholder_ = GetNode().Search("Placeholder");
}

}  // namespace lanefall::inline engine
