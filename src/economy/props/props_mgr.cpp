/*
 * Keeps the picked prop in memory, and the stocks, gifts and shown guides in the player's records.
 * A pick goes through UseProps, its strength is read with GetPropEffect, and RemoveProps spends it
 * from the stock. Unlocking is not stored but worked out from the star total whenever it is asked
 * for. Gifts are handed out only by IsPropUnlock, so a prop that has just been reached lacks its
 * gift until that is called.
 */
#include "economy/props/props_mgr.h"

#include <algorithm>
#include <stdexcept>

#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "engine/storage/preferences.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline economy {
namespace {

constexpr auto kPropsChannel = "tool2";
// What the speed-up and the coin prop multiply by.
constexpr int kDoubled = 2;
constexpr float kRefusalSeconds = 1;

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }
std::span<PropUnlockData> Unlocks() { return PropUnlockDataManager::Instance().GetAllItem(); }
bool IsReached(const PropUnlockData& unlock) { return unlock.StarSum <= Records().Game_Star(); }
void AddToStock(int propId, int count) {
  Records().SetRecordIntAddOne(RecordKey::kGetPropsItemList, propId, count);
}

// Relies on Hp and Gold being the lowest and highest values: a type added past Gold is refused
// until this range grows.
void RequireKnown(PropType type) {
  if (type < PropType::Hp || type > PropType::Gold) throw std::out_of_range("unknown prop type");
}

// The coin prop has nothing to double while the blind box's period doubles the coins already.
bool DoublesNothingNow(const PropData& prop) {
  return PropType{prop.Type} == PropType::Gold && DailyBlindBoxMgr::Instance().IsDoubleTime();
}

}  // namespace

bool PropsMgr::ChannelHasProps() { return Records().GameChannel() == kPropsChannel; }

std::vector<const PropData*> PropsMgr::SortedProps() {
  std::vector<const PropData*> props;
  for (const PropData& prop : PropDataManager::Instance().GetAllItem()) props.push_back(&prop);
  std::ranges::stable_sort(props, {}, &PropData::SortId);
  return props;
}

bool PropsMgr::IsUsing(PropType type) const { return usingProp_ && PropType{usingProp_->Type} == type; }

// A refused pick leaves the earlier one in use and raises no event.
void PropsMgr::UseProps(const PropData* prop) {
  if (!prop) return;
  RequireKnown(PropType{prop->Type});
  if (DoublesNothingNow(*prop)) {
    if (UIRoot* root = UIRoot::Find())
      root->ShowToast(LanguageManager::GetValidatedString("coinprops_unavailable"), kRefusalSeconds);
    return;
  }
  usingProp_ = prop;
  onPropChanged(prop);
}

void PropsMgr::CancelProps() {
  usingProp_ = nullptr;
  onPropChanged(nullptr);
}

// With the Hp prop in use and 3 in stock, Hp gives 3 and the other types give 0; with the coin
// prop in use, Gold gives 2.
int PropsMgr::GetPropEffect(PropType type) const {
  if (!IsUsing(type)) return 0;
  RequireKnown(type);
  return type == PropType::Hp ? GetPropsCount(usingProp_) : kDoubled;
}

void PropsMgr::StatGameUseProp() {
  RemoveProps(PropType::SpeedUp, 1);
  RemoveProps(PropType::Gold, 1);
}

void PropsMgr::RemoveProps(PropType type, int count) {
  if (IsUsing(type)) AddToStock(usingProp_->Id, -count);
}

int PropsMgr::GetPropsCount(const PropData* prop) const {
  return IsPropsUnlock(prop) ? Records().GetRecordDataInt(RecordKey::kGetPropsItemList, prop->Id) : 0;
}

void PropsMgr::GetProps(const PropData* prop, int count) {
  if (!prop) return;
  AddToStock(prop->Id, count);
  onPropChanged(prop);
}

bool PropsMgr::BuyPack(const PropData& prop) {
  const int coins = Records().Game_Coin();
  if (coins < prop.Price) return false;

  const Preferences::Transaction together(Shared<Preferences>());
  Records().SetGame_Coin(coins - prop.Price);
  // Listeners to the event raised here run before the transaction closes, and find the price
  // already taken.
  GetProps(&prop, prop.CoinSum);
  return true;
}

bool PropsMgr::IsPropsUnlock(const PropData* prop) const {
  return prop && std::ranges::any_of(Unlocks(), [&](const PropUnlockData& unlock) {
           return unlock.Reward == prop->Id && IsReached(unlock);
         });
}

// A prop without an unlock row gives 0 here, though IsPropsUnlock calls it locked: 0 does not mean
// open.
int PropsMgr::GetPropUnlockNeedStar(const PropData* prop) const {
  for (const PropUnlockData& unlock : Unlocks()) {
    if (prop && unlock.Reward == prop->Id) return unlock.StarSum;
  }
  return 0;
}

bool PropsMgr::IsPropUnlock() {
  bool any = false;
  for (const PropUnlockData& unlock : Unlocks()) {
    if (!IsReached(unlock)) continue;
    any = true;
    // The mark set below keeps later calls from giving the gift again. It is written together with
    // the stock, so that neither is stored alone.
    if (Records().GetRecordDataInt(RecordKey::kGivePropsItemList, unlock.Reward) != 0) continue;

    SdkMgr::SendShuShuEvent(Event_DataType::unlock_tool, {.tool = unlock.Reward});
    const Preferences::Transaction together(Shared<Preferences>());
    AddToStock(unlock.Reward, FirstGivePropCount);
    Records().SetRecordDataInt(RecordKey::kGivePropsItemList, 1, unlock.Reward);
  }
  return any;
}

// A guide that asks for a tap which would only be refused waits for a time when the tap works.
int PropsMgr::GetPropGuide() const {
  int guide = 0;
  for (const PropUnlockData& unlock : Unlocks()) {
    if (!IsReached(unlock) || Records().GetRecordDataInt(RecordKey::kPropShowGuide, unlock.Reward) != 0)
      continue;
    const PropData* prop = PropDataManager::Instance().GetItem(unlock.Reward);
    // Later rows overwrite earlier ones. With guides 1, 2 and 3 due in that order, the answer is
    // 3; if 3 is the coin prop and the blind box doubles the coins, it is 2.
    if (!prop || !DoublesNothingNow(*prop)) guide = unlock.Reward;
  }
  return guide;
}

// Goes through the rows in table order up to guideId, so the table must list the props in the
// order in which they unlock. An id that no row has marks them all.
void PropsMgr::SetPropGuideOver(int guideId) {
  for (const PropUnlockData& unlock : Unlocks()) {
    Records().SetRecordDataInt(RecordKey::kPropShowGuide, 1, unlock.Reward);
    if (unlock.Reward == guideId) break;
  }
}

}  // namespace lanefall::inline economy
