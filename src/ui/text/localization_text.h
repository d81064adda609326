#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/language/language_manager.h"
#include "engine/scene/component.h"

namespace lanefall::inline engine {
class Text;
}

namespace lanefall::inline ui {

// Keeps the `Text` of its node in the player's language, and inside its box.
//
//   <Text name="Title" size="600 80"><LocalizationText key="settings" tag="tabs"/></Text>
//
// Fields: `key`; `iosKey`, in its place on iOS; `format`, which is `lower`, `upper` or `title`; `resize`,
// true unless the text must not shrink to fit; `margin`, the share of its box to keep free on each side;
// `mirror`, which sets it flush left, and in Arabic flush right; `tag`, which gives all texts with the same
// one the size of the smallest; and `wrapMode`, `allowed` (the default for a text that wraps) to break lines
// between words only, so that a word wider than the box keeps a line of its own and the text shrinks until
// it fits, or `notAllowed` to keep it on one line. Values are given as they are typed, never already put in
// visual order. Every keyed text follows the language, even after code has written over it; `SetPlainText`
// takes the key away.
class LocalizationText : public Component {
 public:
  using Values = std::vector<std::string>;
  enum class WrapMode { WrapNotAllowed = 0, WrapAllowed = 1 };

  const std::string& Key() const { return key_; }
  // Each value replaces the placeholder at its index; those left over are appended, each after a blank.
  void SetKey(std::string_view key, Values textToInsert = {}, Values textToReplace = {});
  // Keeps the key and the placeholders.
  void Refresh(Values textToInsert);
  // Before the language file is loaded, the refresh is owed until it is.
  void Refresh();

  // Gives up the size that its group gave it, and refreshes at its own; the group settles later. A change of
  // language refreshes every text so.
  void RefreshWithoutGroupResizing();
  // From here on the text is the code's: no language change touches it until it has a key again.
  void ForgetKey() { key_.clear(); }

  // Owes a refresh, which comes in the next frame that the text is shown in.
  void SetRefreshFlag() { refreshOwed_ = true; }

  // A size group settles by itself at the end of a frame; these are for code that cannot wait.
  static void RefreshSizeForGroup(const std::string& tag);
  static void RefreshSizeForAllGroups();

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  void Redraw();
  Text& Label() const;

  mutable Ref<Text> text_;
  std::string key_, tag_;
  Values textToInsert_, textToReplace_;
  LanguageManager::TextFormatting formatting_ = LanguageManager::TextFormatting::None;
  WrapMode wrapMode_ = WrapMode::WrapNotAllowed;
  bool mirror_ = false;
  bool refreshOwed_ = true;
};

// Shows the text of `key` with "{0}", "{1}" and so on replaced by the values, and keeps it in the player's
// language from then on.
void SetLocalizedText(Text& text, std::string_view key, const LocalizationText::Values& values);
template <class... Values>
void SetLocalizedText(Text& text, std::string_view key, const Values&... values) {
  SetLocalizedText(text, key, LocalizationText::Values{fmt::to_string(values)...});
}

// Shows words that are not the game's own, such as a song's name, as they are typed. It makes no difference
// if they have been put in visual order already.
void SetPlainText(Text& text, std::string_view words);

}  // namespace lanefall::inline ui
