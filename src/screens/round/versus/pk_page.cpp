/*
 * Draws the fees and prizes of both tiers once, when the page is created, and the player's head,
 * match count and win rate again each time it is enabled. The play buttons hand their tier to
 * StartMatch, which does all the checks, so the page itself never looks at the coins or the
 * connection.
 */
#include "screens/round/versus/pk_page.h"

#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "play/versus/match_records.h"
#include "play/versus/match_tiers.h"
#include "play/versus/pk_mgr.h"
#include "screens/home/window/main_wnd.h"
#include "screens/round/versus/match_labels.h"
#include "screens/round/versus/start_match.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(PKPage);

void PKPage::OnCreate() {
  ShowTier(1);
  ShowTier(2);
  GetNode().Get<Button>("Tier1/PlayBtn").onClick.Bind(this, &PKPage::OnButton1Click);
  GetNode().Get<Button>("Tier2/PlayBtn").onClick.Bind(this, &PKPage::OnButton2Click);
  GetNode().Get<Button>("SettingBtn").onClick.Bind(this, &PKPage::OnSettingBtnClick);
}

// The tier number is part of the node's name, as in "Tier2". The prize is worked out from the same
// fee that the button shows, so the two cannot drift apart.
void PKPage::ShowTier(int tier) {
  const Node& card = GetNode().Get("Tier" + std::to_string(tier));
  card.Get<Text>("PlayBtn/Face/Text").SetNumber(MatchFee(tier));
  card.Get<Text>("Reward").SetNumber(PrizeForFee(MatchFee(tier)));
}

void PKPage::Refresh() {
  const Node& page = GetNode();
  ShowHead(page.Get("Me/Head"), PKMgr::OwnHeadIcon());
  ShowFigure(page.Get("Count1"), "totalmatch", std::to_string(MatchesPlayed()));
  ShowOwnWinRate(page.Get("Count2"));
  SdkMgr::SendShuShuEvent(Event_DataType::show_pkpage);
}

void PKPage::OnButton1Click() { StartMatch(1, MatchOffer::HomePage); }
void PKPage::OnButton2Click() { StartMatch(2, MatchOffer::HomePage); }

void PKPage::OnSettingBtnClick() {
  // With no home window to be found, the tap does nothing.
  if (MainWnd* home = MainWnd::Find()) home->OnSettingBtnClick(MainWnd::ToggleType::Pk);
}

}  // namespace lanefall::inline screens
