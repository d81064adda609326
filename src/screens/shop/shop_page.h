#pragma once

#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "screens/home/albums/album_grid.h"
#include "screens/shop/props/shop_props_list.h"
#include "screens/shop/skins/shop_wnd_list.h"
#include "services/ads/ad_rewarded.h"

namespace lanefall::inline screens {

// The home window's shop. Its first tab shows the skins, with the button that buys, unlocks or wears the
// previewed one; the second, for players who have props, sells those and lists the albums.
class ShopPage : public Component, public IAdRewardedItem {
 public:
  enum class ShopTag { scene, props };

  void RefreshUI();
  // Wears the skin that the ad unlocked, if the player still waits for it here.
  void OnAdRewarded(bool latest, int skinId) override;

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void OnTagButton1Click() { ShowTab(ShopTag::scene); }
  void OnTagButton2Click() { ShowTab(ShopTag::props); }
  void ShowTab(ShopTag tab);
  void RefreshSkins();
  void RefreshProps();
  // Shows the button that fits the previewed skin.
  void OnSkinChange(int skinId);
  void RrefreshSkinData();
  void OnCoinBtnClick();
  void OnAdBtnClick();
  void OnUseBtnClick();
  void Celebrate();

  ShopTag shopTag_ = ShopTag::scene;
  bool isInit_ = false;

  Ref<ShopWndList> shopWndList_;
  Ref<ShopPropsList> shopPropsList_;
  Ref<AlbumPackageList> albumPackageList_;
  Ref<Button> shopTag1_, shopTag2_, adBtn_, coinBtn_, useBtn_;
  Ref<Node> sceneRoot_, propRoot_, inuseBtn_, lockedHint_, unlockEffect_;
  Ref<Text> coinUnlockNum_;
};

}  // namespace lanefall::inline screens
