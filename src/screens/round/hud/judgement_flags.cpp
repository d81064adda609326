#include "screens/round/hud/judgement_flags.h"

#include <fmt/format.h>

#include "core/const.h"
#include "core/round/game_data_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/particles/particle_system.h"
#include "engine/tween/animator.h"
#include "play/pool/object_pooler.h"
#include "play/round/game_logic.h"
#include "resources/sprite_mgr.h"

namespace lanefall::inline screens {
namespace {

constexpr int kPerfect = 1;
constexpr auto kPop = "Pop";

// The digits share their row's width equally, so these keep them the same distance apart.
float ComboSpacing(int combo) { return combo <= 9 ? -300 : combo <= 99 ? -250 : -200; }

}  // namespace

LANEFALL_COMPONENT(JudgementFlags);

void JudgementFlags::OnCreate() {
  Node& node = GetNode();
  perfect_ = node.Get<Animator>("PrefectFlag");
  great_ = node.Get<Animator>("GreatFlag");
  miss_ = node.Get<Animator>("MissFlag");
  scorePop_ = node.Get<Animator>("../../Score");
  comboRow_ = node.Get<LinearLayout>("NumGroup");
  const auto signs = comboRow_->GetNode().Children();
  for (std::size_t i = signs.size() - 1; i > 0; --i) digits_.emplace_back(signs[i]->Require<Image>());
  for (std::size_t digit = 0; digit < digitSprites_.size(); ++digit)
    digitSprites_[digit] = SpriteMgr::Instance().GetSprite(Const::UIFont, fmt::format("word_{}", digit));

  if (Node* burst = ObjectPooler::Instance().Spawn(ResType::effect, Const::effect_UIPerfect, &node)) {
    burst->SetAsFirstSibling();
    burst_ = burst->GetComponentInChildren<ParticleSystem>();
  }

  GameLogic::Instance().ItemClickResult.Bind(this, &JudgementFlags::OnClickResult);
  GameDataMgr::Instance().OnComboChanged.Bind(this, &JudgementFlags::OnComboChanged);
}

// The pause hides the flags, which stops their animators: one caught in the act would stand for ever.
void JudgementFlags::OnDisable() {
  for (const Ref<Animator>& flag : {perfect_, great_, miss_}) {
    if (flag) flag->SetActive(false);
  }
}

void JudgementFlags::OnClickResult(int result) {
  GameDataMgr& round = GameDataMgr::Instance();
  scorePop_->Play(kPop);
  if (result != kPerfect) {
    ++round.greatCount;
    return Raise(*great_);
  }
  ++round.perfectCount;
  ShowCombo(round.Combo());
  Raise(*perfect_);
  if (burst_) burst_->Play();
}

// A great also ends the combo, but its own flag replaces this one before the frame is drawn.
void JudgementFlags::OnComboChanged(int combo) {
  if (combo != 0) return;
  Raise(*miss_);
  if (burst_) burst_->Clear();
}

void JudgementFlags::Raise(Animator& flag) {
  for (Animator* each : {&*perfect_, &*great_, &*miss_}) each->SetActive(each == &flag);
  flag.Play(kPop);
}

void JudgementFlags::ShowCombo(int combo) {
  comboRow_->spacing = ComboSpacing(combo);
  for (const Ref<Image>& digit : digits_) {
    digit->SetActive(combo > 0);
    digit->SetSprite(digitSprites_[combo % 10]);
    combo /= 10;
  }
}

}  // namespace lanefall::inline screens
