/*
 * Shows the field's background picture and its effects, and changes both at the song's style cues.
 * Update advances a running blend and then checks the next cue; ChangeSytle stores the new style
 * in GameDataMgr, starts the blend and raises OnBgChaned, through which OnBgChanged swaps the
 * effects. The player's own picture, when in use, replaces the style's pictures but not the cues.
 * Before play, CreatePrepareEff shows the style's first effects, and the start of the game
 * replaces them with those for play.
 */
#include "play/field/field_background.h"

#include <algorithm>

#include "core/game_log.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/skin_data.h"
#include "core/tables/style_data.h"
#include "core/util/strings.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "engine/tween/animator.h"
#include "play/field/own_picture.h"
#include "play/pool/object_pooler.h"
#include "play/round/game_logic.h"
#include "play/scenery/effect_fit.h"

namespace lanefall::inline play {
namespace {

constexpr auto kBlendShader = "Quen Shaders/4001";
constexpr auto kBlendTarget = "_SecondTex";
constexpr auto kBlendRatio = "_Ratio";
constexpr auto kBlendShape = "_SHAPE";
constexpr float kBlendSpeed = 1.5f;
// For recording trailers.
constexpr auto kGreenScreen = "img_toufang";

const ChangeData* Style() { return GameDataMgr::Instance().GetChangeData(); }

// The skin's style of this number, counted from 1; null when it has none.
ChangeData* StyleOf(const SkinData* skin, int number) {
  // The number must be 1 or more. With three styles, 3 reads BgId[2] and 4 gives null.
  if (!skin || number > std::ssize(skin->BgId)) return nullptr;
  return ChangeDataManager::Instance().GetItem(skin->BgId[number - 1]);
}

bool UsesOwnPicture() { return RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kUseDiyTex) != 0; }

}  // namespace

LANEFALL_COMPONENT(FieldBackground);

void FieldBackground::Configure(Fields& fields) {
  fields.Read("image", image_);
  fields.Read("ownPictureMask", diyTexMask_);
  fields.Read("effects", effectRoot_);
  fields.Read("changeEffect", changeEffect_);
}

void FieldBackground::OnCreate() {
  // One material serves every blend. It is put on the image only while two pictures mix.
  blend_ = Material::Create(kBlendShader);
  blend_->SetFloat(kBlendShape, 1);
  blend_->SetFloat(kBlendRatio, 1);
  blend_->SetTexture(Material::kMainTexture, nullptr);
  blend_->SetTexture(kBlendTarget, nullptr);
  InitSytle();
  ReadCues();
  CreatePrepareEff();

  GameLogic& logic = GameLogic::Instance();
  logic.OnGameStart.Bind(this, &FieldBackground::OnGameStartCom);
  logic.OnBgChaned.Bind(this, &FieldBackground::OnBgChanged);
  logic.OnEndlessLevelUp.Bind(this, &FieldBackground::ReadCues);
  logic.OnDIYBgChanged.Bind(this,
                            [this](const TexturePtr& picture) { ShowPicture(Sprite::Whole(picture), true); });
  RoleSkinMgr::Instance().OnPreviewSkinChange.Bind(this, &FieldBackground::OnPreviewSkinChange);
}

// PictureOf is called here for its side effect, filling pictures_. A cue whose style doesn't exist
// yields null and is passed over.
void FieldBackground::OnGameStartCom() {
  // The skin is settled now. Decoding a picture at its cue would stall the song.
  for (const StyleCue& cue : cues_) PictureOf(StyleOf(GameDataMgr::Instance().skinData, cue.style));
  OnBgChanged();
}

void FieldBackground::Update() {
  // Blending comes first, so a blend that a cue starts in this frame is drawn from ratio 0 and
  // moves on in the next.
  Blend();
  CheckSytle();
}

SpritePtr FieldBackground::PictureOf(const ChangeData* style) {
  if (!style) return nullptr;
  SpritePtr& picture = pictures_[style->Id];
  const std::string_view name =
      RecordDataMgr::Instance().showGreen ? kGreenScreen : style->DefaultBGRes.c_str();
  // A load that failed leaves a null entry, so the next call tries again.
  if (!picture) picture = ResourceManager::Instance().Load<SpritePtr>(ResType::tex, name);
  return picture;
}

void FieldBackground::InitSytle() {
  if (UsesOwnPicture()) {
    RecordDataMgr& records = RecordDataMgr::Instance();
    const TexturePtr own = GlobalFunc::GetMediaCallback(records.GetRecordDataStr(RecordKey::kUseDiyTexPath));
    if (own) return ShowPicture(Sprite::Whole(own), true);
    // The stored picture could not be had, so its record is cleared and the style's picture takes
    // over.
    records.ClearDIYTex();
  }
  ShowPicture(PictureOf(Style()), false);
}

void FieldBackground::ReadCues() { cues_ = StyleCuesOf(GameDataMgr::Instance().songNoteData); }

void FieldBackground::CheckSytle() {
  const GameLogic& logic = GameLogic::Instance();
  // While the game isn't playing or is speeding up, cues stay in the queue and are not lost.
  if (cues_.empty() || logic.Stage() != GameStage::GamePlaying || logic.IsSpeedingUp()) return;
  const StyleCue cue = cues_.front();
  // Only the front is looked at, so the cues must be in order of time. When two are due at once,
  // the second follows a frame later.
  if (logic.FieldTime() < cue.time) return;
  cues_.pop_front();
  ChangeSytle(cue.style);
}

void FieldBackground::ChangeSytle(int number) {
  GameDataMgr& round = GameDataMgr::Instance();
  ChangeData* style = StyleOf(round.skinData, number);
  if (!style) return GameLog::Error("[Chart] the skin has no style {}", number);

  // This must come before the event below, because listeners such as OnBgChanged read the current
  // style from GameDataMgr.
  round.SetChangeData(style);
  if (!UsesOwnPicture()) BlendTo(PictureOf(style));
  GameLogic::Instance().OnBgChaned();
  changeEffect_->Play("Wave");
}

void FieldBackground::OnPreviewSkinChange(int skinId) {
  // A preview shows the skin's first style. If it has none, the round's style stays and is shown
  // again.
  if (ChangeData* style = StyleOf(SkinDataManager::Instance().GetItem(skinId), 1)) {
    GameDataMgr::Instance().SetChangeData(style);
  }
  if (!UsesOwnPicture()) ShowPicture(PictureOf(Style()), false);
  CreatePrepareEff();
}

// Ends a running blend as well: with the ratio at 1 Blend has nothing to do, and without the
// material the plain sprite shows.
void FieldBackground::ShowPicture(SpritePtr picture, bool isOwn) {
  ratio_ = 1;
  image_->SetMaterial(nullptr);
  image_->SetSprite(std::move(picture));
  diyTexMask_->SetActive(isOwn);
}

void FieldBackground::BlendTo(SpritePtr picture) {
  // Taken before ShowPicture replaces the sprite. During a blend the sprite is already the target,
  // so a new blend starts from that picture, not from the mixture on screen.
  const SpritePtr from = image_->GetSprite();
  ShowPicture(picture, false);
  // With one of the two missing there is nothing to mix, and the change is a plain cut.
  if (!from || !picture) return;
  ratio_ = 0;
  blend_->SetTexture(Material::kMainTexture, from->texture);
  blend_->SetTexture(kBlendTarget, picture->texture);
  blend_->SetFloat(kBlendRatio, 0);
  // The sprite is already the new picture, so removing this material at the end of the blend
  // leaves the right one on show.
  image_->SetMaterial(blend_);
}

void FieldBackground::Blend() {
  if (ratio_ >= 1) return;
  // At 1.5 a second the blend takes two thirds of a second; a frame of 0.1 seconds adds 0.15.
  ratio_ += kBlendSpeed * Shared<Clock>().DeltaTime();
  blend_->SetFloat(kBlendRatio, ratio_);
  // One picture is cheaper to draw than two.
  if (ratio_ >= 1) image_->SetMaterial(nullptr);
}

void FieldBackground::CreatePrepareEff() {
  // Forgets the style whose effects were applied last. Otherwise OnBgChanged could find the same
  // lists and leave the effects for preparation in place.
  effectsOf_ = nullptr;
  const bool shown = Style() && !UsesOwnPicture() && !RecordDataMgr::Instance().showGreen;
  ShowEffects(Strings::Split(shown ? Style()->PrepareEffectRes : "", ','));
}

void FieldBackground::OnBgChanged() {
  const ChangeData* style = Style();
  // A style without effects for play keeps those on show, and effectsOf_ still names the style
  // they came from.
  if (!style || style->BGEffectRes.empty()) return;
  // The styles of a skin mostly share their effects.
  const ChangeData* before = std::exchange(effectsOf_, style);
  // Equal lists need no work, and the running effects go on without a restart. effectsOf_ has
  // moved to the new style by now, so the next cue compares with that.
  if (before && before->BGEffectRes == style->BGEffectRes &&
      before->PrepareEffectRes == style->PrepareEffectRes)
    return;

  RecordDataMgr& records = RecordDataMgr::Instance();
  if (!records.VisualEffect()) return ShowEffects({style->PrepareEffectRes});
  std::vector<std::string> names = Strings::Split(records.showGreen ? "" : style->BGEffectRes, ',');
  // The effects that show before play are part of the style's picture.
  std::erase_if(names, [&](const std::string& name) {
    // With the player's own picture, effects "b,c" for play and "a,b" for preparation leave only
    // c.
    return UsesOwnPicture() && style->PrepareEffectRes.find(name) != std::string::npos;
  });
  ShowEffects(names);
}

// Works out the difference. With a and b on show and b and c wanted, a goes back to its pool, b
// runs on untouched and c is spawned.
void FieldBackground::ShowEffects(const std::vector<std::string>& names) {
  ObjectPooler& pools = ObjectPooler::Instance();
  std::erase_if(effects_, [&](const ShownEffect& effect) {
    const bool stays = std::ranges::count(names, effect.name) > 0;
    if (!stays) pools.Despawn(effect.node.Get());
    return !stays;
  });
  for (const std::string& name : names) {
    // Splitting an empty text may give an empty name, which is skipped here. A name listed twice
    // is found in effects_ the second time and spawned once.
    if (name.empty() || std::ranges::count(effects_, name, &ShownEffect::name) > 0) continue;
    Node* effect = pools.Spawn(ResType::effect, name, effectRoot_.Get());
    if (auto* handler = effect ? effect->GetComponent<SceneEffectHandler>() : nullptr) handler->Init();
    // A spawn that failed is noted too, so its name isn't tried again while it stays wanted.
    effects_.push_back({name, effect});
  }
}

}  // namespace lanefall::inline play
