#pragma once

#include "core/singleton.h"
#include "core/tables/prop_data.h"
#include "engine/base/event.h"

namespace lanefall::inline economy {

// The values of `PropData::Type`.
enum class PropType { Hp = 1, SpeedUp = 2, Gold = 3 };

// Props are single-use helps that the player picks before a round. This keeps the stock of each, unlocks them
// by the star total, and knows which one goes into the coming round.
class PropsMgr : public Singleton<PropsMgr> {
 public:
  // How many of a prop the player is given when it unlocks.
  static constexpr int FirstGivePropCount = 2;

  // Whether this player's channel has props at all.
  static bool ChannelHasProps();
  // All props, in the order of their cards.
  static std::vector<const PropData*> SortedProps();

  // The prop in use; null for none. Setting and clearing it raise no event.
  const PropData* UsingProp() const { return usingProp_; }
  void SetUsingProp(const PropData* prop) { usingProp_ = prop; }
  void ClearUseProp() { usingProp_ = nullptr; }
  int GetUsingPropId() const { return usingProp_ ? usingProp_->Id : 0; }
  bool IsUseProps(const PropData* prop) const { return prop && prop->Id == GetUsingPropId(); }
  // The player picks a prop, or drops it. The coin prop is refused, with a toast, while coins count double
  // anyway.
  void UseProps(const PropData* prop);
  void CancelProps();

  // 0 unless a prop of this type is in use; then the stock of extra lives, or 2 for the other types.
  int GetPropEffect(PropType type) const;
  // Play starts: a speed-up or coin prop is spent. Extra lives are spent by misses instead.
  void StatGameUseProp();
  // Lowers the stock of the prop in use, if it has this type.
  void RemoveProps(PropType type, int count);

  // The stock; 0 while the prop is locked.
  int GetPropsCount(const PropData* prop) const;
  // Adds to the stock.
  void GetProps(const PropData* prop, int count);
  // Takes the price and adds a pack, in one write. False, with nothing changed, when the coins are too few.
  bool BuyPack(const PropData& prop);

  // Whether the star total has reached this prop, and the total that does.
  bool IsPropsUnlock(const PropData* prop) const;
  int GetPropUnlockNeedStar(const PropData* prop) const;
  // Whether it has reached any prop. This also hands out the gifts that are due.
  bool IsPropUnlock();

  // The id of the latest unlocked prop whose guide has not been shown; 0 for none. The coin prop's guide
  // waits while the blind box doubles the coins, since a tap could not double them.
  int GetPropGuide() const;
  // Marks this prop's guide as shown, and those of the props that unlock before it.
  void SetPropGuideOver(int guideId);

  // With the prop that was picked or added to; with null when the pick was dropped.
  Event<const PropData*> onPropChanged;

 private:
  bool IsUsing(PropType type) const;

  const PropData* usingProp_ = nullptr;
};

}  // namespace lanefall::inline economy
