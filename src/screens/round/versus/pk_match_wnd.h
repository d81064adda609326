#pragma once

#include "services/ads/ad_requests.h"
#include "ui/window/window.h"

namespace lanefall::inline screens {

// Stands in for the loading window in a match: a short search, then the two players face to face until the
// song is ready. A player who gives up on a slow load forfeits the fee.
class PkMatchWnd : public Window<PkMatchWnd> {
 private:
  void OnOpen(const WindowArg&) override;
  void OnActive() override;
  void OnClose() override { banner_.Hide(); }

  void InitCom();
  void Refresh();
  Routine MatchToPk();
  Routine Search();
  Routine ShowBackBtn();
  void OnBackBtnClick();

  bool started_ = false;
  BannerClaim banner_;
};

}  // namespace lanefall::inline screens
