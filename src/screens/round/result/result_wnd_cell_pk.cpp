/*
 * Fills the match card once, when it is created, and sends a tap on the card or on its play button
 * to the same handler. Price label and tap share `kOfferedTier`, so the fee on show belongs to the
 * tier that starts.
 */
#include "screens/round/result/result_wnd_cell_pk.h"

#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "play/versus/match_tiers.h"
#include "screens/round/versus/start_match.h"

namespace lanefall::inline screens {
namespace {

constexpr int kOfferedTier = 1;

}  // namespace

LANEFALL_COMPONENT(ResultWndCellPk);

void ResultWndCellPk::OnCreate() {
  const Node& cell = GetNode();
  const int fee = MatchFee(kOfferedTier);
  cell.Get<Text>("PlayBtn/Face/Text").SetNumber(fee);
  cell.Get<Text>("RewardTxt").SetNumber(PrizeForFee(fee));
  cell.Get<Button>("CardBtn").onClick.Bind(this, &ResultWndCellPk::OnPlayBtnClick);
  cell.Get<Button>("PlayBtn").onClick.Bind(this, &ResultWndCellPk::OnPlayBtnClick);
}

void ResultWndCellPk::OnPlayBtnClick() { StartMatch(kOfferedTier, MatchOffer::ResultCard); }

}  // namespace lanefall::inline screens
