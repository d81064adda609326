/*
 * Turns a press on one block into the start of a round or, while the skin shop is open, into the
 * shop's action for the previewed skin. The pointer handlers only move the press state through
 * SetState, whose event comes back to OnStateChangedResult, where the press is drawn and acted on.
 * Stage, preview and style events lead to Refresh, which reads the look from the managers again,
 * so no copy of the skin is kept here. Once a round has been released, starting_ shuts the press
 * path until the next OnEnable.
 */
#include "screens/round/prepare/start_item.h"

#include "core/constant_data.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/style_data.h"
#include "core/util/strings.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/storage/preferences.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tweens.h"
#include "play/feedback/vibration.h"
#include "play/level/level_manager.h"
#include "play/pool/object_pooler.h"
#include "play/round/game_logic.h"
#include "play/tile/tile_look.h"
#include "resources/audio_mgr.h"
#include "screens/home/cards/unlock_song.h"
#include "screens/round/play_game_wnd.h"
#include "services/ads/ad_requests.h"
#include "services/ads/ads_manager.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr float kPressedScale = 0.9f, kPressSeconds = 0.1f, kVanishSeconds = 0.05f;
constexpr int kRoundsWithHand = 4;
constexpr float kEffectPreviewGap = 1.2f;
// This head comes as a pair.
constexpr auto kDoubleHead = "img_sdlr";

// The unlock caption is smaller and sits 50 units lower than the other two; it is the one shown
// together with AdFlag.
struct Caption {
  const char* key;
  float fontSize, y;
};
constexpr Caption kStart{"start", 80, 0}, kUse{"use", 80, 0}, kUnlock{"unlock", 70, -50};

bool InShop() { return GameLogic::Instance().Stage() == GameStage::PlayGameShop; }

// Takes "a,b" to "a". Without a comma find gives npos, and the whole string comes back.
std::string FirstOf(const std::string& list) { return list.substr(0, list.find(',')); }

void LeaveShop() {
  if (PlayGameWnd* window = PlayGameWnd::Find()) window->BackToPlayWnd();
}

}  // namespace

LANEFALL_COMPONENT(StartItem);

void StartItem::OnEnable() {
  shown_ = this;
  OnStateChanged.Bind(this, &StartItem::OnStateChangedResult);
  RoleSkinMgr::Instance().OnPreviewEffectSkinChange.Bind(this, &StartItem::OnPreviewSkinChange);
  GameDataMgr::Instance().OnChangeDataChanged.Bind(this, &StartItem::OnChangeDataChange);
  GameLogic::Instance().OnStageChange.Bind(this, &StartItem::OnStageChange);
  // A round start leaves the block faded out with starting_ set, so both are undone before it
  // takes presses again.
  starting_ = false;
  GetNode().Require<CanvasGroup>().SetAlpha(1);
  SetState(PressState::Idle);
  Refresh();
}

void StartItem::OnDisable() {
  // Another block may have been enabled since and have taken shown_; clearing it then would lose
  // the block on show.
  if (shown_.Get() == this) shown_ = nullptr;
  scaling_.Kill();
  SetState(PressState::Idle);
}

// The press

void StartItem::SetState(PressState state) {
  // Stored before the event goes out, so a listener that asks State() gets the new value. Equal
  // states are not filtered: listeners hear a repeated Idle too.
  state_ = state;
  OnStateChanged(state);
}

void StartItem::OnPointerDown(const PointerEvent&) { SetState(PressState::Pressed); }

// A finger that slid off has released the block already. One that the loss of the focus lifted has not: the
// round would start while the player is away.
void StartItem::OnPointerUp(const PointerEvent& event) {
  if (!Engine::Current().Focused()) return SetState(PressState::Idle);
  OnPointerExit(event);
}

void StartItem::OnPointerExit(const PointerEvent&) {
  // Of the slide-off and the lift that follow one press only the first counts: the slide-off
  // leaves Released, and the lift then finds nothing pressed.
  if (state_ == PressState::Pressed) SetState(PressState::Released);
}

void StartItem::OnStateChangedResult(PressState state) {
  // A second press during the vanishing would go through ScaleTo and kill the tween that has
  // StartRound as its completion, so the round would not start.
  if (starting_ || state == PressState::Idle) return;
  if (state == PressState::Pressed) {
    ScaleTo(kPressedScale, kPressSeconds);
  } else if (InShop()) {
    ScaleTo(1, kPressSeconds);
    ActInShop();
  } else {
    starting_ = true;
    TweenFade(GetNode().Require<CanvasGroup>(), 0, kVanishSeconds);
    // The scaling lasts as long as the fade, so its completion can stand for both.
    ScaleTo(0, kVanishSeconds).OnComplete(this, &StartItem::StartRound);
  }
}

Tween StartItem::ScaleTo(float scale, float seconds) {
  // One scale tween runs at a time. A release within the 0.1 s of the press animation would
  // otherwise leave two tweens pulling the scale to different ends.
  scaling_.Kill();
  return scaling_ = TweenScale(GetNode(), scale, seconds).SetEase(Ease::Linear);
}

void StartItem::StartRound() {
  // Another finger may have opened the shop meanwhile.
  LeaveShop();
  SetActive(false);
  Vibration::Vibrate(ConstantData::Vibrate_Time_Fierce);
  GameLogic::Instance().OnGameStart();
  // An imported song has no lead-in to start it.
  if (LevelManager::Instance().isDIY)
    AudioMgr::Instance().PlayMainMusic(*GameDataMgr::Instance().playSongData);
}

// In the shop

StartItem::SkinState StartItem::CheckSkinState() {
  // No preview counts as Selected, so that the button then just leaves the shop. The lock is
  // tested first: a locked skin must not come out as Unlocked, which a tap would put on at once.
  const RoleSkinMgr& skins = RoleSkinMgr::Instance();
  const SkinData* skin = skins.PreviewSkin();
  if (skin && skins.IsLocked(*skin)) return SkinState::Locked;
  return !skin || skins.IsSelectSkinId(skin) ? SkinState::Selected : SkinState::Unlocked;
}

// The first two cases may dereference the preview, because CheckSkinState returns Locked or
// Unlocked only when there is one.
void StartItem::ActInShop() {
  switch (CheckSkinState()) {
    case SkinState::Locked: {
      // The id is fixed at the tap and travels with the request, so browsing to another skin
      // meanwhile does not change which one is unlocked.
      const int skinId = RoleSkinMgr::Instance().PreviewSkin()->SkinId;
      return RequestRewardedAd({this, skinId, UnlockSkin(skinId)},
                               {AdType::UnlockSkin, Event_DataPage::prepare, AdSituation::UnlockSkin,
                                UMengHelper::kPrepareSkin, skinId});
    }
    case SkinState::Unlocked:
      return Wear(*RoleSkinMgr::Instance().PreviewSkin());
    case SkinState::Selected:
      return LeaveShop();
  }
}

// The skin is the player's also when the round has gone on, or is over, before the reward came.
AdGrant StartItem::UnlockSkin(int skinId) {
  // Captures the id alone and not the block, so the grant does not depend on the block still being
  // there.
  return [skinId](const AdAnalticData& request) {
    const Granted granted = GlobalFunc::GrantSkinByAd(skinId);
    if (granted == Granted::Given) ReportAdUnlock(request);
    return granted;
  };
}

void StartItem::OnAdRewarded(bool latest, int skinId) {
  // A late reward, of an ad closed before it came, may find the round begun: no skin is changed mid-round.
  const SkinData* skin = SkinDataManager::Instance().GetItem(skinId);
  // UnlockSkin does the granting by itself, so a test that fails here drops only the wearing.
  if (skin && InShop() && latest) Wear(*skin);
}

void StartItem::Wear(const SkinData& skin) {
  // Unlike the home window's shop, this leaves the player's own background picture in place.
  const Preferences::Transaction together(Shared<Preferences>());
  // Both ids are written under the one transaction, to keep the saved skin and its click effect
  // together.
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kSelectedRoleSkin, skin.SkinId);
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kSelectedEffectSkin, skin.ClickEffectId);
  GameDataMgr& round = GameDataMgr::Instance();
  // The round being prepared reads its own skinData, as RefreshSKinText does outside the shop, so
  // the saved ids alone would not change its look. It is set before LeaveShop for the same reason.
  round.skinData = SkinDataManager::Instance().GetItem(skin.SkinId);
  // A skin whose effect id has no entry leaves the round's present click effect in place.
  if (ClickEffectData* effect = ClickEffectDataManager::Instance().GetItem(skin.ClickEffectId))
    round.clickData = effect;
  LeaveShop();
}

void StartItem::OnStageChange(GameStage stage) {
  // PreviewEffect has no end of its own; leaving the shop is what stops it.
  if (stage != GameStage::PlayGameShop) StopAllRoutines();
  Refresh();
}

void StartItem::OnPreviewSkinChange(int effectId) {
  if (!InShop()) return;
  // The old loop is stopped even if the new skin has no effect to show. Without this, the effects
  // of both skins would go on spawning side by side.
  StopAllRoutines();
  const ClickEffectData* effect = ClickEffectDataManager::Instance().GetItem(effectId);
  // The id may be a list, of which only the first effect is previewed. An empty id or "0" starts
  // no loop, but the look is still refreshed below.
  if (effect && !effect->ClickEffectId.empty() && effect->ClickEffectId != "0")
    StartRoutine(PreviewEffect(FirstOf(effect->ClickEffectId)));
  Refresh();
}

// The style of the field has moved on.
void StartItem::OnChangeDataChange(int /*changeId*/) { Refresh(); }

// The name is taken by value because the routine goes on after the caller's temporary string is
// gone. The first effect comes at once, the next ones 1.2 s apart.
Routine StartItem::PreviewEffect(std::string name) {
  for (;;) {
    if (Node* effect = ObjectPooler::Instance().Spawn(ResType::effect, name, &GetNode()))
      effect->SetAnchoredPosition({0, 0});
    co_await Seconds(kEffectPreviewGap);
  }
}

// The look

void StartItem::Refresh() {
  // Events may arrive while the block is hidden. Skipping them loses nothing, since OnEnable
  // refreshes from the current data.
  if (!IsActiveAndEnabled()) return;
  ShowTile(CurrentBlock());
  RefreshSKinText();
}

void StartItem::ShowTile(const BlockData* block) {
  Image& tile = GetNode().Get<Image>("Tile");
  // The table's colour is made opaque whatever its alpha; one that cannot be parsed gives white.
  tile.SetColor(block ? Color::Parse(block->ClickEndColor).value_or(kWhite).WithAlpha(1) : kWhite);
  if (block) tile.SetSprite(TileSprite(block->ClickEffectRes));

  const bool flagged = block && !block->BlockFlag1Res.empty() && !block->BlockFlag2Res.empty();
  for (const char* name : {"HeadFlag", "TailFlag"}) {
    Image& flag = GetNode().Get<Image>(name);
    flag.SetActive(flagged);
    if (flagged) flag.SetSprite(TileSprite(FirstOf(block->BlockFlag1Res)));
  }

  Image& head = GetNode().Get<Image>("HeadRes1");
  const bool headed = block && !block->HeadRes.empty();
  head.SetActive(headed);
  // headed has to be tested first, as it also guards against a null block.
  GetNode().Get("HeadRes2").SetActive(headed && block->HeadRes == kDoubleHead);
  if (!headed) return;
  head.SetSprite(TileSprite(block->HeadRes));
  // The native size is that of the present sprite, so this must follow SetSprite.
  head.SetNativeSize();
  head.GetNode().SetY(block->HeadOffset);
}

void StartItem::RefreshSKinText() {
  const bool inShop = InShop();
  // Outside the shop the state is fixed at Selected, so a locked preview left over from browsing
  // can bring up neither the unlock caption nor the ad flag.
  const SkinState state = inShop ? CheckSkinState() : SkinState::Selected;
  const Caption& caption = state == SkinState::Locked     ? kUnlock
                           : state == SkinState::Unlocked ? kUse
                                                          : kStart;
  const SkinData* skin = inShop ? RoleSkinMgr::Instance().PreviewSkin() : GameDataMgr::Instance().skinData;

  Text& text = GetNode().Get<Text>("StartText");
  SetLocalizedText(text, caption.key);
  text.SetFontSize(caption.fontSize);
  text.GetNode().SetY(caption.y);
  text.SetColor(skin ? Color::Parse(skin->StartColor).value_or(kWhite) : kWhite);

  GetNode().Get("AdFlag").SetActive(state == SkinState::Locked);
  GetNode().Get("GuideEffect").SetActive(!inShop);
  // The count is raised when a result opens, so it stands at 0 to 3 before a player's first four
  // rounds and the hand shows; at 4 it stays away.
  GetNode().Get("Guide").SetActive(!inShop &&
                                   RecordDataMgr::Instance().GamePlayStatisticsCount() < kRoundsWithHand);
}

}  // namespace lanefall::inline screens
