#pragma once

#include "core/tables/skin_data.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/recycling_list.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline screens {

enum class ShopType { ShopPage, PlayGamePage };

// A skin's portrait in the strip of either shop. A tap previews the skin.
class ShopWndCell : public ListCell {
 public:
  static constexpr auto kTemplate = "UIPrefabs/PrebfabsItem/ShopWndCell";

  // With no skin, the cell says that more are coming.
  void Init(const SkinData* skin, ShopType type);
  void RerfreshUI();
  // Another skin is previewed, or another is worn.
  void OnSkinChange(int /*skinId*/) { RerfreshUI(); }
  void OnSelectSkinChanged(int /*skinId*/) { RerfreshUI(); }

  Event<> OnClickSkinPreview;

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void OnSkinBtnClick();

  const SkinData* skinData_ = nullptr;
  ShopType type_ = ShopType::ShopPage;
  Ref<Node> anchors_, rect_;
  Ref<Node> flag_, selectFlag_, playGameSelectFlag_, commingSoonFlag_, unlockFlag_, coinOffer_, adOffer_;
  Ref<Image> head_;
  Ref<Text> price_;
};

}  // namespace lanefall::inline screens
