#include "screens/home/search/category_buttons.h"

#include "core/language/language_manager.h"
#include "core/util/strings.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "screens/home/search/search_pop_wnd.h"

namespace lanefall::inline screens {
namespace {

void OpenOnClick(Component& button, SearchCategory category) {
  button.GetNode().Require<Button>().onClick.Bind(&button, [category] { GlobalFunc::OpenWnd<SearchPopWnd>(category); });
}

}  // namespace

LANEFALL_COMPONENT(CardGenre);

void CardGenre::Configure(Fields& fields) { fields.Read("code", code_); }

void CardGenre::OnCreate() {
  OpenOnClick(*this, {SongSearchTag::Gens, code_});
  LanguageManager::LanguageChanged().Bind(this, &CardGenre::ShowName);
  ShowName();
}

// The lines are broken before the text is put in visual order, or Arabic would read from the bottom up.
void CardGenre::ShowName() {
  const std::string name = LanguageManager::GetString(TitleKeyOf({SongSearchTag::Gens, code_}));
  GetNode().Get<Text>("Text").SetText(LanguageManager::ValidateText(Strings::ReplaceAll(name, " ", "\n")));
}

LANEFALL_COMPONENT(SearchHardTag);

void SearchHardTag::Configure(Fields& fields) { fields.Read("hard", hard_); }

void SearchHardTag::OnCreate() { OpenOnClick(*this, {SongSearchTag::Diffculty, hard_}); }

}  // namespace lanefall::inline screens
