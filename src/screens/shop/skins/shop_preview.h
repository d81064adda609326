#pragma once

#include "engine/toolkit/text.h"
#include "screens/shop/skins/field_demo.h"

namespace lanefall::inline screens {

// One page of the skin shop: a card with the skin's field in play, its portrait and its name.
class ShopPreview : public Component {
 public:
  void Init(const SkinData& skin);

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void OnPreviewSkinChange(int effectId);

  Ref<Node> card_;
  Ref<FieldDemo> demo_;
  Ref<Text> shopItemName_;
  Ref<Image> previewImage_;
};

}  // namespace lanefall::inline screens
