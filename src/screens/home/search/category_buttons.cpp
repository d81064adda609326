/*
 * Makes each button of the genre and difficulty blocks open `SearchPopWnd` with its own category.
 * A button's place among its siblings picks the category: genres look it up in `codeList_`,
 * difficulties add one. Genre names are written at creation and again at each change of language.
 */
#include "screens/home/search/category_buttons.h"

#include "core/language/language_manager.h"
#include "core/util/strings.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "screens/home/search/search_pop_wnd.h"

namespace lanefall::inline screens {
namespace {

// The category is captured by value, because the caller's is a temporary that is gone before any
// tap.
void OpenOnClick(Component& block, const Node& button, SearchCategory category) {
  button.Require<Button>().onClick.Bind(&block, [category] { GlobalFunc::OpenWnd<SearchPopWnd>(category); });
}

}  // namespace

LANEFALL_COMPONENT(CardGenre);

void CardGenre::Configure(Fields& fields) { fields.Read("codeList", codeList_); }

void CardGenre::OnCreate() {
  // `at` throws if the block has more buttons than `codeList_` has codes.
  for (const Node* button : GetNode().Children())
    OpenOnClick(*this, *button, {SongSearchTag::Gens, codeList_.at(button->SiblingIndex())});
  LanguageManager::LanguageChanged().Bind(this, &CardGenre::ShowNames);
  ShowNames();
}

// The lines are broken before the text is put in visual order, or Arabic would read from the bottom up.
void CardGenre::ShowNames() {
  for (const Node* button : GetNode().Children()) {
    const SearchCategory genre{SongSearchTag::Gens, codeList_.at(button->SiblingIndex())};
    const std::string name = Strings::ReplaceAll(LanguageManager::GetString(TitleKeyOf(genre)), " ", "\n");
    button->Get<Text>("Text").SetText(LanguageManager::ValidateText(name));
  }
}

LANEFALL_COMPONENT(SearchHardTag);

void SearchHardTag::OnCreate() {
  // The first button, sibling 0, opens difficulty 1, titled "easy".
  for (const Node* button : GetNode().Children())
    OpenOnClick(*this, *button, {SongSearchTag::Diffculty, button->SiblingIndex() + 1});
}

}  // namespace lanefall::inline screens
