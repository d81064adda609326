/*
 * Fills one shop page with a skin and keeps its card fitted to the screen. `Init` hands the skin
 * to the demo field, the name and the portrait. From then on `Update` sizes the card each frame
 * and switches it on or off by whether the page is in view. While the page is enabled, it also
 * listens for a newly previewed click effect and plays it on the demo.
 */
#include "screens/shop/skins/shop_preview.h"

#include "economy/skins/role_skin_mgr.h"
#include "engine/scene/fields.h"
#include "resources/sprite_mgr.h"
#include "ui/root/ui_root.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

namespace {

constexpr float kFullHeight = 1920;
constexpr float kShortScreenShrink = 0.1f;
constexpr Vec2 kPreviewBurstPosition{0, 420};

// At 1920 or more the scale is 1. A canvas 1536 high gives 1536 / 1920 - 0.1 = 0.7.
float CardScale() {
  const float height = UIRoot::GetMainCanvasV2Y();
  return height < kFullHeight ? height / kFullHeight - kShortScreenShrink : 1;
}

}  // namespace

LANEFALL_COMPONENT(ShopPreview);

void ShopPreview::Configure(Fields& fields) {
  fields.Read("card", card_);
  fields.Read("demo", demo_);
  fields.Read("shopItemName", shopItemName_);
  fields.Read("previewImage", previewImage_);
}

void ShopPreview::Init(const SkinData& skin) {
  demo_->SetSkin(skin);
  SetLocalizedText(*shopItemName_, skin.SkinName);
  previewImage_->SetSprite(SpriteMgr::Instance().GetSprite("SkinImage", skin.IconImage));
}

void ShopPreview::OnEnable() {
  RoleSkinMgr::Instance().OnPreviewEffectSkinChange.Bind(this, &ShopPreview::OnPreviewSkinChange);
}

void ShopPreview::OnDisable() {
  // `Find` may give null, so disabling also works when the manager is not there.
  if (RoleSkinMgr* skins = RoleSkinMgr::Find()) skins->OnPreviewEffectSkinChange.Unbind(this);
}

void ShopPreview::Update() {
  // A card that is scaled down for a short screen still fills the page's height.
  const float scale = CardScale();
  card_->SetScale(scale);
  // Dividing by the scale cancels it: at 0.7, a page 1400 high needs a card of 2000.
  card_->SetHeight(GetNode().Size().y / scale);

  // Only the cards in sight load their pictures and play.
  const Rect page = GetNode().WorldRect();
  const Rect screen = UIRoot::Instance().RootLayer(ECanvasLayer::Main).WorldRect();
  // Only the card is switched, not the page, so this test keeps running and can bring the card
  // back. A page that merely touches the screen's edge counts as out of sight.
  card_->SetActive(page.max.x > screen.min.x && page.min.x < screen.max.x);
}

void ShopPreview::OnPreviewSkinChange(int effectId) {
  // The id is a click effect's, not a skin's. Each enabled page hears the event, and this check
  // keeps those whose card is off from answering.
  if (demo_->IsActiveAndEnabled()) demo_->Burst(effectId, kPreviewBurstPosition);
}

}  // namespace lanefall::inline screens
