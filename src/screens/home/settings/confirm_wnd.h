#pragma once

#include "services/ads/ad_requests.h"
#include "ui/window/window.h"

namespace lanefall::inline screens {

enum class ConfirmType { visualEffect = 0, lineMove = 1 };

// Says what flipping one of two settings will do, and flips it if the player agrees. Open it with the
// `ConfirmType`.
class ConfirmWnd : public Window<ConfirmWnd> {
 private:
  void OnOpen(const WindowArg& arg) override;
  void OnClose() override { banner_.Hide(); }
  void Refresh();
  void OnOkBtnClick();
  void OnCloseBtnClick();

  ConfirmType type_ = ConfirmType::visualEffect;
  BannerClaim banner_;
};

}  // namespace lanefall::inline screens
