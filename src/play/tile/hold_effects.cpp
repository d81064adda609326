/*
 * Gives a held tile its pooled effects: sparks, a spray, and a spray that is closing. Play starts
 * whichever of the first two is absent; Stop returns the sparks at once but lets an animated spray
 * shrink first. A reference held here stands for a node still owed to the pool, and HandBack is
 * the way it is returned.
 */
#include "play/tile/hold_effects.h"

#include "core/const.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/skin_data.h"
#include "core/tables/style_data.h"
#include "engine/scene/fields.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "play/pool/object_pooler.h"
#include "play/round/game_logic.h"

namespace lanefall::inline play {
namespace {

constexpr float kShrinkSeconds = 0.2f;

Node* Borrow(std::string_view name, Node& parent) {
  // An empty name or ZeroStr stands for no effect, so callers must expect null.
  if (name.empty() || name == Const::ZeroStr) return nullptr;
  Node* effect = ObjectPooler::Instance().Spawn(ResType::effect, name, &parent);
  if (effect) effect->SetLocalPosition({0, 0});
  return effect;
}

void HandBack(Ref<Node>& effect) {
  // The reference is cleared as the node is taken, so handing back twice returns it only once.
  if (Node* node = std::exchange(effect, nullptr).Get()) ObjectPooler::Instance().Despawn(node);
}

// An animated spray may have a part that is only there while the finger is.
void ShowClosePart(const Node& spray, bool show) {
  if (Node* part = spray.Find("Close")) part->SetActive(show);
}

}  // namespace

LANEFALL_COMPONENT(HoldEffects);

void HoldEffects::OnEnable() { GameLogic::Instance().OnBgChaned.Bind(this, &HoldEffects::OnBgChaned); }

void HoldEffects::OnDisable() {
  // Includes a spray still shrinking, whose tween may not have finished when the tile is switched
  // off.
  for (Ref<Node>* effect : {&longPressPs_, &clickEffect_, &closing_}) HandBack(*effect);
}

// A new style changes the sparks only when it names others: the same ones go on as they are.
void HoldEffects::OnBgChaned() {
  // Without running sparks there is nothing to swap; the next Play reads the new style by itself.
  if (longPressPs_ && SparksName() != sparksName_) StartSparks();
}

std::string_view HoldEffects::SparksName() const {
  const ChangeData* style = GameDataMgr::Instance().GetChangeData();
  return !style ? std::string_view() : turning_ ? style->SlideEffect : style->PressEffect;
}

void HoldEffects::Play(bool turning) {
  // Set first, since both effects are chosen by it. Effects already running are not exchanged when
  // it changes.
  turning_ = turning;
  if (!longPressPs_) StartSparks();
  if (!clickEffect_) StartSpray();
}

void HoldEffects::Stop() {
  HandBack(longPressPs_);
  CheckEffectClickLive();
}

void HoldEffects::StartSparks() {
  HandBack(longPressPs_);
  sparksName_ = SparksName();
  longPressPs_ = Borrow(sparksName_, GetNode());
}

void HoldEffects::StartSpray() {
  const ClickEffectData* skin = GameDataMgr::Instance().clickData;
  clickEffect_ = skin ? Borrow(skin->GetPressEffect(turning_), GetNode()) : nullptr;
  Animator* animator = clickEffect_ ? clickEffect_->GetComponent<Animator>() : nullptr;
  if (!animator) return;
  // CheckEffectClickLive returns sprays with the animator off and the part "Close" hidden, so both
  // are restored for a reused node.
  animator->SetEnabled(true);
  animator->SetTrigger("start");
  ShowClosePart(*clickEffect_, true);
}

void HoldEffects::CheckEffectClickLive() {
  Animator* animator = clickEffect_ ? clickEffect_->GetComponent<Animator>() : nullptr;
  // Without an animator, or a child to shrink, the spray goes back at once.
  if (!animator || clickEffect_->Children().empty()) return HandBack(clickEffect_);

  animator->SetEnabled(false);
  ShowClosePart(*clickEffect_, false);
  // An earlier spray may still be closing; overwriting its reference would keep that node from the
  // pool.
  HandBack(closing_);
  // Frees clickEffect_, so that a new Play can start a fresh spray while this one shrinks.
  closing_ = std::exchange(clickEffect_, nullptr);
  TweenScale(*closing_->Children().front(), 0, kShrinkSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
    HandBack(closing_);
  });
}

}  // namespace lanefall::inline play
