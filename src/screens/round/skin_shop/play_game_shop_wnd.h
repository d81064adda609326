#pragma once

#include <string>

#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "screens/round/skin_shop/play_game_shop_list.h"

namespace lanefall::inline screens {

// The skin shop inside the round screen. A tap on a portrait restyles the field behind it, and the start
// block wears or unlocks that skin. It also lets the player put a picture of their own behind the lanes.
//
// The stage is `PlayGameShop` for exactly as long as this is enabled.
class PlayGameShopWnd : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void Refresh();
  void ShowPreviewedName();
  // The own picture's options, or else the skins.
  void ShowPictureOptions(bool show);
  void MarkOwnPicture(bool own);
  void OnBackBtnClick();
  void OnSwitchBtnClick();
  void OnOkBtnClick();
  void GetDiyTex();
  void OnPicturePicked(const std::string& path);

  bool isInit_ = false;
  Ref<PlayGameShopList> list_;
  Ref<Node> group1_, group2_;
  // The marks of the skin's own background and of the player's picture.
  Ref<Node> isChoose_, notChoose_;
  Ref<Button> switchBtn_, backBtn_, backToShopBtn_, okBtn_, uploadBtn_, chooseDefault_;
  std::vector<Ref<Button>> tabs_;
  Ref<Text> skinName_;
};

}  // namespace lanefall::inline screens
