/*
 * Ties a button to one language. Init finds the language for a native name, a tap hands it to
 * LanguageManager, and the LanguageChanged event makes the row mark itself again.
 */
#include "ui/text/language_item.h"

#include "core/language/language_manager.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline ui {

LANEFALL_COMPONENT(LanguageItem);

void LanguageItem::Configure(Fields& fields) {
  button_ = GetNode().Require<Button>();
  if (!fields.Read("label", label_)) fields.Complain("LanguageItem needs a label");
  fields.Read("isOn", isOn_);
  fields.Read("isOFF", isOff_);
}

void LanguageItem::OnCreate() {
  button_->onClick.Bind(this, [this] {
    if (!language_.empty()) LanguageManager::UseLanguage(language_);
  });
  LanguageManager::LanguageChanged().Bind(this, &LanguageItem::Mark);
}

void LanguageItem::Init(std::string_view nativeName) {
  const int index = LanguageManager::GetNativeLangIndex(nativeName);
  // A name that is not found gives a negative index. The language then stays empty and taps do
  // nothing, though the label still shows the name.
  language_ = index < 0 ? "" : kLanguageNames[index];
  label_->SetText(nativeName);
  // The row may be filled long after the last language change, so it cannot wait for the event.
  Mark();
}

void LanguageItem::Mark() {
  const bool inUse = language_ == LanguageManager::UsedLanguage();
  if (isOn_) isOn_->SetActive(inUse);
  if (isOff_) isOff_->SetActive(!inUse);
}

}  // namespace lanefall::inline ui
