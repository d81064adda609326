/*
 * Lists the song tables as buttons and switches the game to the one tapped. Each button carries
 * its table's name twice: as the parameter handed to OnBtnClick, and as the node name by which
 * MarkChoice finds the table in use.
 */
#include "screens/home/debug/debug_door_pop_page.h"

#include "core/tables/song_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/text.h"
#include "screens/home/window/main_wnd.h"
#include "ui/widgets/parms_button.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(DebugDoorPopPage);

void DebugDoorPopPage::OnCreate() {
  GetNode().Get<Button>("CloseButton").onClick.Bind(this, [this] { SetActive(false); });
  createTrans_ = GetNode().Get("Tables");
  const Node& prototype = GetNode().Get("TableItem");
  for (const char* table : SongDataManager::tableList) {
    Node& item = prototype.Clone(createTrans_.Get());
    item.SetName(table);
    item.SetActive(true);
    item.Get<Text>("Text").SetText(table);
    ParmsButton& button = item.Require<ParmsButton>();
    button.parameter = table;
    button.onStrClick.Bind(this, &DebugDoorPopPage::OnBtnClick);
  }
  MarkChoice();
}

// The name must be set before Reload, and the marks and the home window come after it because they
// show the result. The home window is redrawn on its current tag, and left alone when it is not
// visible.
void DebugDoorPopPage::OnBtnClick(const std::string& table) {
  SongDataManager::debugStr() = table;
  SongDataManager::Instance().Reload();
  MarkChoice();
  MainWnd* home = MainWnd::Find();
  if (home && home->Visible()) home->RefreshUI(home->TagIndex());
}

// TableName includes the folder, so a node named "A" is marked when the table in use is
// "Tables/A".
void DebugDoorPopPage::MarkChoice() {
  const std::string inUse = SongDataManager::TableName();
  for (const Node* item : createTrans_->Children())
    item->Get("Mark").SetActive(inUse == "Tables/" + item->Name());
}

}  // namespace lanefall::inline screens
