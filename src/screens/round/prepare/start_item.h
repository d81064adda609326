#pragma once

#include <string>

#include "core/round/game_stage.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/toolkit/pointer.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_rewarded.h"

namespace lanefall::inline core {
struct BlockData;
struct SkinData;
}  // namespace lanefall::inline core

namespace lanefall::inline screens {

// The block on the touch line that starts the round (template "PathItem/GameStart"). It looks like a tile of
// the present style. While the skin shop is open it is the shop's button: it leaves the shop, puts the
// previewed skin on, or unlocks it with an ad.
class StartItem : public Component, public PressHandler, public HoverHandler, public IAdRewardedItem {
 public:
  enum class PressState { Idle, Pressed, Released };

  // The block that is shown, or null.
  static StartItem* Shown() { return shown_.Get(); }

  PressState State() const { return state_; }
  void SetState(PressState state);
  Event<PressState> OnStateChanged;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // Sliding off the pressed block releases it.
  void OnPointerExit(const PointerEvent& event) override;

  // Wears the skin that the ad unlocked, if the player still waits for it in the shop.
  void OnAdRewarded(bool latest, int skinId) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // What the previewed skin is to the player.
  enum class SkinState { Selected, Unlocked, Locked };

  void OnStateChangedResult(PressState state);
  Tween ScaleTo(float scale, float seconds);
  void StartRound();

  static SkinState CheckSkinState();
  void ActInShop();
  static AdGrant UnlockSkin(int skinId);
  static void Wear(const SkinData& skin);
  void OnStageChange(GameStage stage);
  void OnPreviewSkinChange(int effectId);
  void OnChangeDataChange(int changeId);
  Routine PreviewEffect(std::string name);

  void Refresh();
  void ShowTile(const BlockData* block);
  void RefreshSKinText();

  static inline Ref<StartItem> shown_;

  PressState state_ = PressState::Idle;
  // Released for good: the round starts when it has shrunk.
  bool starting_ = false;
  Tween scaling_;
};

}  // namespace lanefall::inline screens
