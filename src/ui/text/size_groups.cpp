#include "ui/text/size_groups.h"

#include "engine/engine.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline ui {

TextSizeGroups::TextSizeGroups() {
  Engine::Current().On(FramePhase::Layout).Bind(this, &TextSizeGroups::SettleChanged);
}

void TextSizeGroups::Join(const std::string& tag, Text& text) {
  groups_[tag].push_back({text, text.FontSize(), text.MinFontSize(), {}});
}

void TextSizeGroups::SettleChanged() {
  const auto gone = [](const Member& member) { return !member.text; };
  const auto changed = [](const Member& member) {
    return member.words != member.text->GetText() || member.box != member.text->GetNode().Size();
  };
  for (auto& [tag, group] : groups_) {
    if (std::erase_if(group, gone) > 0 || std::ranges::any_of(group, changed)) Settle(group);
  }
}

void TextSizeGroups::Settle(Group& group) {
  float smallest = kUnbounded;
  for (Member& member : group) {
    member.words = member.text->GetText();
    member.box = member.text->GetNode().Size();
    member.text->SetFontSize(member.ownSize);
    member.text->SetMinFontSize(member.ownMinSize);
    smallest = std::min(smallest, member.text->FittedFontSize());
  }
  for (const Member& member : group) member.text->SetFontSize(smallest);
}

}  // namespace lanefall::inline ui
