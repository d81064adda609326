#include "screens/round/result/result_wnd_cell_pk.h"

#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "platform/device.h"
#include "screens/home/shortfall/no_enough_coin_wnd2.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline screens {
namespace {

constexpr float kToastSeconds = 1;

int Fee() { return ConfigInt(ConfigEntry::kPkFee1); }

}  // namespace

LANEFALL_COMPONENT(ResultWndCellPk);

void ResultWndCellPk::OnCreate() {
  const Node& cell = GetNode();
  cell.Get<Text>("PlayBtn/Face/Text").SetNumber(Fee());
  cell.Get<Text>("RewardTxt").SetNumber(2 * Fee());
  cell.Get<Button>("CardBtn").onClick.Bind(this, &ResultWndCellPk::OnPlayBtnClick);
  cell.Get<Button>("PlayBtn").onClick.Bind(this, &ResultWndCellPk::OnPlayBtnClick);
}

void ResultWndCellPk::OnPlayBtnClick() {
  if (!Shared<Device>().IsOnline()) {
    return UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString("internet_connecting_failed"), kToastSeconds);
  }
  if (Fee() > RecordDataMgr::Instance().Game_Coin()) return GlobalFunc::OpenWnd<NoEnoughCoinWnd2>();
}

}  // namespace lanefall::inline screens
