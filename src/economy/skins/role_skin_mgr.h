#pragma once

#include <vector>

#include "core/singleton.h"
#include "core/tables/skin_data.h"
#include "engine/base/event.h"

namespace lanefall::inline economy {

// How a skin is obtained: the values of `SkinData::ConsumptionType`. A skin with any other value is not sold
// in the shop, and opens for an ad before a round.
enum class SkinOffer { Free = 0, Coins = 1, Ad = 2, Gift = 4 };

inline SkinOffer OfferOf(const SkinData& skin) { return SkinOffer{skin.ConsumptionType}; }

// The player's skins: which are unlocked, which one is worn (selected), and which one a shop is showing
// (previewed). The first two are stored; a preview lasts for the run at most.
class RoleSkinMgr : public MonoSingleton<RoleSkinMgr> {
 public:
  // All skins, ascending by one of the table's two orders.
  static std::vector<const SkinData*> SortedSkins(int SkinData::*order = &SkinData::SortId);

  // Setting either raises its event, even with the value it had.
  int PreviewSkinId() const { return previewSkinId_; }
  void SetPreviewSkinId(int id);
  int PreviewEffectSkinId() const { return previewEffectSkinId_; }
  void SetPreviewEffectSkinId(int id);
  bool IsPreviewId(int id) const { return id == previewSkinId_; }
  // The row of the previewed skin; null when there is none.
  const SkinData* PreviewSkin() const;

  int GetSelectSkinId() const;
  // The worn skin's row. The table comes from the server and may lose the stored skin: then the default skin
  // takes its place, and is stored. Null only when the default is missing too.
  SkinData* WornSkin();
  int GetSelectEffectSkinId() const;
  bool IsSelectSkinId(const SkinData* skin) const;
  // Wears the skin with its click effect in place of the player's own picture, and previews it.
  void Select(const SkinData& skin);

  // Whether the skin was bought or granted. A free skin needs neither: see `IsLocked`.
  bool IsSkinUnlock(const SkinData* skin) const;
  bool IsLocked(const SkinData& skin) const;
  void Unlock(const SkinData& skin);
  void UnlockAndSelect(const SkinData& skin);
  // Takes the price, unlocks the skin and wears it, in one write. False, with nothing changed, when it is not
  // locked or the coins are too few.
  bool BuyWithCoins(const SkinData& skin);

  Event<int> OnPreviewSkinChange;
  Event<int> OnPreviewEffectSkinChange;

 private:
  int previewSkinId_ = 0;
  int previewEffectSkinId_ = 0;
};

}  // namespace lanefall::inline economy
