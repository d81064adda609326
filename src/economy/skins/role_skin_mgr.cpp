/*
 * Keeps the worn skin, its click effect and the unlocked skins in the player's records, and the
 * previews in memory. A purchase runs through UnlockAndSelect to Unlock and Select, and ends with
 * the preview event. Select tests no lock, so whether a skin may be worn is settled before it is
 * called.
 */
#include "economy/skins/role_skin_mgr.h"

#include <algorithm>

#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/storage/preferences.h"

namespace lanefall::inline economy {
namespace {

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }

}  // namespace

std::vector<const SkinData*> RoleSkinMgr::SortedSkins(int SkinData::*order) {
  std::vector<const SkinData*> skins;
  for (const SkinData& skin : SkinDataManager::Instance().GetAllItem()) skins.push_back(&skin);
  std::ranges::stable_sort(skins, {}, order);
  return skins;
}

void RoleSkinMgr::SetPreviewSkinId(int id) {
  // Stored before the event is raised, so that a listener that asks for PreviewSkin gets the new
  // row.
  previewSkinId_ = id;
  OnPreviewSkinChange(id);
}

void RoleSkinMgr::SetPreviewEffectSkinId(int id) {
  previewEffectSkinId_ = id;
  OnPreviewEffectSkinChange(id);
}

const SkinData* RoleSkinMgr::PreviewSkin() const {
  return SkinDataManager::Instance().GetItem(previewSkinId_);
}

int RoleSkinMgr::GetSelectSkinId() const { return Records().SelectedSkinId(); }

SkinData* RoleSkinMgr::WornSkin() {
  const SkinDataManager& skins = SkinDataManager::Instance();
  if (SkinData* worn = skins.GetItem(GetSelectSkinId())) return worn;
  SkinData* fallback = skins.GetItem(ConfigInt(ConfigEntry::kDefaultSkin));
  // Only the skin's id is replaced; the stored click effect stays as it was.
  if (fallback) Records().SetRecordDataInt(RecordKey::kSelectedRoleSkin, fallback->SkinId);
  return fallback;
}

int RoleSkinMgr::GetSelectEffectSkinId() const {
  return Records().GetRecordDataInt(RecordKey::kSelectedEffectSkin, 0,
                                    ConfigInt(ConfigEntry::kDefaultClickEffect));
}

bool RoleSkinMgr::IsSelectSkinId(const SkinData* skin) const {
  return skin && skin->SkinId == GetSelectSkinId();
}

void RoleSkinMgr::Select(const SkinData& skin) {
  const Preferences::Transaction together(Shared<Preferences>());
  Records().SetRecordDataInt(RecordKey::kSelectedRoleSkin, skin.SkinId);
  Records().SetRecordDataInt(RecordKey::kSelectedEffectSkin, skin.ClickEffectId);
  Records().ClearDIYTex();
  // Last, so that whoever redraws for the preview finds the records as they will stay.
  SetPreviewSkinId(skin.SkinId);
}

bool RoleSkinMgr::IsSkinUnlock(const SkinData* skin) const {
  return skin && Records().GetRecordDataInt(RecordKey::kUnlockRoleSkinList, skin->SkinId) == 1;
}

bool RoleSkinMgr::IsLocked(const SkinData& skin) const {
  // Free and gift skins count as open even without an unlock record, so IsSkinUnlock can be false
  // for a skin that is not locked.
  const bool isFree = OfferOf(skin) == SkinOffer::Free || OfferOf(skin) == SkinOffer::Gift;
  return !isFree && !IsSkinUnlock(&skin);
}

void RoleSkinMgr::Unlock(const SkinData& skin) {
  Records().SetRecordDataInt(RecordKey::kUnlockRoleSkinList, 1, skin.SkinId);
}

void RoleSkinMgr::UnlockAndSelect(const SkinData& skin) {
  // Select opens a transaction of its own inside this one, and BuyWithCoins puts another around
  // both, so that everything is stored together.
  const Preferences::Transaction together(Shared<Preferences>());
  Unlock(skin);
  Select(skin);
}

bool RoleSkinMgr::BuyWithCoins(const SkinData& skin) {
  const int coins = Records().Game_Coin();
  // The lock test keeps an owned skin from being paid for twice. The kind of offer is not tested
  // here and is left to the caller.
  if (!IsLocked(skin) || coins < skin.ConsumptionNumber) return false;

  const Preferences::Transaction together(Shared<Preferences>());
  Records().SetGame_Coin(coins - skin.ConsumptionNumber);
  UnlockAndSelect(skin);
  return true;
}

}  // namespace lanefall::inline economy
