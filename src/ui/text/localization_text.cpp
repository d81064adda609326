/*
 * Turns a key into words on a label, with Redraw as the one path: it gets the string from
 * LanguageManager, writes it, and lets ValidateText settle font and visual order. SetKey, the
 * refreshes and the language event all lead there. Until Launch has its config, Redraw just notes
 * that it is owed, and LateUpdate tries again. SetPlainText leaves this path by clearing the key.
 */
#include "ui/text/localization_text.h"

#include "core/launch.h"
#include "engine/scene/fields.h"
#include "engine/text/unicode.h"
#include "engine/toolkit/text.h"
#include "platform/device.h"
#include "ui/text/font_fallback.h"
#include "ui/text/size_groups.h"

namespace lanefall::inline ui {
namespace {

// Nobody types the joined forms of Arabic letters.
bool IsInVisualOrder(std::string_view text) {
  return std::ranges::any_of(ToUtf32(text), [](char32_t c) { return c >= U'\uFE70' && c <= U'\uFEFC'; });
}

// Any system but Android counts as iOS here; with no Device at all the answer is no.
bool OnIos() {
  const Device* device = FindShared<Device>();
  return device && device->Facts().system != OperatingSystem::Android;
}

}  // namespace

LANEFALL_COMPONENT(LocalizationText);

void LocalizationText::Configure(Fields& fields) {
  using enum LanguageManager::TextFormatting;
  fields.Reference("key", key_, "text key");
  if (std::string iosKey; fields.Reference("iosKey", iosKey, "text key") && OnIos()) key_ = iosKey;
  fields.Choice("format", formatting_,
                {{"lower", ForceLowerCase}, {"upper", ForceUpperCase}, {"title", ForceTileCase}});
  fields.Read("tag", tag_);
  fields.Read("mirror", mirror_);
  // With the smallest size set to the present one, fitting has no room to shrink the text.
  if (bool resize = true; fields.Read("resize", resize) && !resize)
    Label().SetMinFontSize(Label().FontSize());
  // The margin is taken from both sides of each dimension: 0.1 turns a box of 600 by 80 into 480
  // by 64.
  if (float margin = 0; fields.Read("margin", margin)) GetNode().SetSize(GetNode().Size() * (1 - 2 * margin));
  wrapMode_ = Label().Wraps() ? WrapMode::WrapAllowed : WrapMode::WrapNotAllowed;
  if (fields.Choice("wrapMode", wrapMode_,
                    {{"allowed", WrapMode::WrapAllowed}, {"notAllowed", WrapMode::WrapNotAllowed}}))
    Label().SetWrap(wrapMode_ == WrapMode::WrapAllowed);
  Label().SetKeepWords(wrapMode_ == WrapMode::WrapAllowed);
}

Text& LocalizationText::Label() const {
  // Looked up at first use, so it does not matter which method needs the label first.
  if (!text_) text_ = GetNode().Require<Text>();
  return *text_;
}

void LocalizationText::OnCreate() {
  LanguageManager::LanguageChanged().Bind(this, &LocalizationText::RefreshWithoutGroupResizing);
  // Join records the present size as the text's own, so it comes before Redraw, which may scale it
  // for another font.
  if (!tag_.empty()) Shared<TextSizeGroups>().Join(tag_, Label());
  Redraw();
}

void LocalizationText::LateUpdate() {
  if (refreshOwed_) Redraw();
}

void LocalizationText::SetKey(std::string_view key, Values textToInsert, Values textToReplace) {
  key_ = key;
  // A call without placeholders drops those of the key before.
  textToReplace_ = std::move(textToReplace);
  Refresh(std::move(textToInsert));
}

void LocalizationText::Refresh(Values textToInsert) {
  textToInsert_ = std::move(textToInsert);
  Refresh();
}

void LocalizationText::Refresh() { Redraw(); }

void LocalizationText::RefreshWithoutGroupResizing() {
  // Released first, so that the redraw starts from the text's own size and not the group's.
  if (!tag_.empty()) Shared<TextSizeGroups>().Release(tag_, Label());
  Redraw();
}

void LocalizationText::RefreshSizeForGroup(const std::string& tag) { Shared<TextSizeGroups>().Settle(tag); }

void LocalizationText::RefreshSizeForAllGroups() { Shared<TextSizeGroups>().SettleChanged(); }

void LocalizationText::Redraw() {
  refreshOwed_ = !Launch::Instance().isConfigFinish;
  // Without a key nothing stays owed, and whatever the label shows is left alone. An empty string
  // from LanguageManager leaves it alone too.
  if (refreshOwed_ || key_.empty()) return;
  const std::string words = LanguageManager::GetString(key_, textToReplace_, textToInsert_, formatting_);
  if (words.empty()) return;
  Label().SetText(words);
  ValidateText(Label());
  // Asks the label and not `words`, since ValidateText has by now put the label's text in visual
  // order.
  if (mirror_)
    Label().SetAlignment({IsInVisualOrder(Label().GetText()) ? 1.0f : 0.0f, Label().GetAlignment().y});
}

void SetLocalizedText(Text& text, std::string_view key, const LocalizationText::Values& values) {
  LocalizationText::Values placeholders;
  // The doubled braces print as single ones, so two values get the placeholders "{0}" and "{1}".
  for (std::size_t i = 0; i < values.size(); ++i) placeholders.push_back(fmt::format("{{{}}}", i));
  text.GetNode().GetOrAddComponent<LocalizationText>().SetKey(key, values, std::move(placeholders));
}

void SetPlainText(Text& text, std::string_view words) {
  // The key goes first, or an owed refresh would write over these words.
  if (auto* keyed = text.GetNode().GetComponent<LocalizationText>()) keyed->ForgetKey();
  text.SetText(IsInVisualOrder(words) ? std::string(words) : ToVisualOrder(words));
}

}  // namespace lanefall::inline ui
