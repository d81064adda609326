/*
 * Measures each member of a group at its own size, then gives the smallest fitted size to all.
 * SettleChanged runs at each layout phase and once a language has settled, and works only on
 * groups where a text, its words or its box differs from what was last settled.
 */
#include "ui/text/size_groups.h"

#include "core/language/language_manager.h"
#include "engine/engine.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline ui {

TextSizeGroups::TextSizeGroups() {
  Engine::Current().On(FramePhase::Layout).Bind(this, &TextSizeGroups::SettleChanged);
  LanguageManager::LanguageSettled().Bind(this, &TextSizeGroups::SettleChanged);
}

void TextSizeGroups::Join(const std::string& tag, Text& text) {
  // The words start empty, so a text that has any makes its group settle at the next check.
  groups_[tag].push_back({text, text.FontSize(), text.MinFontSize(), {}});
}

void TextSizeGroups::Release(const std::string& tag, const Text& text) {
  const auto group = groups_.find(tag);
  if (group == groups_.end()) return;
  for (Member& member : group->second) {
    if (member.text.Get() != &text) continue;
    member.text->SetFontSize(member.ownSize);
    // Forgetting the words makes the member look changed, even if the new language writes it the
    // same.
    member.words.clear();
  }
}

void TextSizeGroups::SettleChanged() {
  const auto changed = [](const Member& member) {
    return !member.text || member.words != member.text->GetText() ||
           member.box != member.text->GetNode().Size();
  };
  for (auto& [tag, group] : groups_) {
    if (std::ranges::any_of(group, changed)) Settle(group);
  }
}

void TextSizeGroups::Settle(const std::string& tag) {
  if (const auto group = groups_.find(tag); group != groups_.end()) Settle(group->second);
}

void TextSizeGroups::Settle(Group& group) {
  // Texts that are gone must leave first, as the loops below use each one.
  std::erase_if(group, [](const Member& member) { return !member.text; });
  float smallest = kUnbounded;
  for (Member& member : group) {
    member.words = member.text->GetText();
    member.box = member.text->GetNode().Size();
    // Measured from its own size, not the last shared one, or a group that once shrank could not
    // grow again. Members that fit at 40, 32 and 36 all end at 32.
    member.text->SetFontSize(member.ownSize);
    member.text->SetMinFontSize(member.ownMinSize);
    smallest = std::min(smallest, member.text->FittedFontSize());
  }
  for (const Member& member : group) member.text->SetFontSize(smallest);
}

}  // namespace lanefall::inline ui
