/*
 * Offers a fixed amount of coins for a rewarded ad. The grant pays the coins, and `OnAdRewarded`
 * has nothing left to do but close the window.
 */
#include "screens/home/shortfall/no_enough_coin_wnd2.h"

#include "economy/coins/ad_coins.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "resources/audio_mgr.h"

namespace lanefall::inline screens {

void NoEnoughCoinWnd2::OnOpen(const WindowArg&) {
  Get<Button>("Med/CloseBtn").onClick.Bind(this, &NoEnoughCoinWnd2::OnCloseBtnClick);
  Get<Button>("AdBtn").onClick.Bind(this, &NoEnoughCoinWnd2::OnAdBtnClick);
  // Read from the same place as the economy's other ad coins, so the label needs no number of its
  // own.
  Get<Text>("Med/NeedNum").SetText(fmt::format("+{}", ShortfallAdCoins()));
  banner_.Show();
}

// The coins are paid also when the player has closed the window before the reward came.
void NoEnoughCoinWnd2::OnAdBtnClick() {
  // Captures nothing, so it does not depend on the window still being there. Each reward pays,
  // with no check for an earlier one.
  const AdGrant coins = [](const AdAnalticData&) {
    GrantShortfallAdCoins();
    return Granted::Given;
  };
  RequestRewardedAd({this, coins}, {AdType::NoEnoughCoin, Event_DataPage::insuffcient,
                                    AdSituation::PropsOrCoins, UMengHelper::kShortfallCoins});
}

// Closes for a reward of any request, the latest or an older one.
void NoEnoughCoinWnd2::OnAdRewarded(bool) { Close(); }

void NoEnoughCoinWnd2::OnCloseBtnClick() {
  Close();
  NotePopupClosed();
  AudioMgr::Instance().PlaySoundFx(Sound::kCloseDialog);
}

}  // namespace lanefall::inline screens
