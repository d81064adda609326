#pragma once

#include "core/tables/prop_data.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/recycling_list.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline screens {

// A prop's row in the shop: how many the player holds and the price of a pack, or the stars that unlock it.
class ShopPropsItem : public ListCell {
 public:
  void Show(const PropData& prop);

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Refresh();
  void OnBuyItemBtnClick();
  void OnPropsChanged(const PropData* prop);

  const PropData* data_ = nullptr;
  Ref<Node> mask_, itemUnlockRoot_, itemLockRoot_, unlockGuideEffect_, getEffect_;
  // The prop's picture, and its shadow.
  Ref<Image> icon_, shopBlackIcon_;
  Ref<Text> itemName_, itemDes_, itemNum_, needNum_, packSize_, price_;
  Ref<Button> buyItemBtn_;
};

}  // namespace lanefall::inline screens
