/*
 * Takes a missed tile from its red blink to the lost life, the revive offer and the touch that
 * restarts play. Flash blinks and then lowers the HP, MarkDying picks the tile that ShowOffer will
 * serve, and Update runs the count-down. A free tap or a rewarded ad both end in OnSKipAd, which
 * restores one life but does not restart play; TryResume does that on a later touch. The
 * count-down lives in GameLogic, and the restart time and guides are spread over the whole front
 * row.
 */
#include "play/tile/tile_revive.h"

#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "play/ports.h"
#include "play/round/game_logic.h"
#include "play/round/revive_mgr.h"
#include "play/tile/front_row.h"
#include "play/tile/path_item.h"
#include "play/tile/skin_offsets.h"
#include "play/tile/tile_look.h"
#include "play/tile/tile_rules.h"
#include "resources/audio_mgr.h"
#include "services/ads/ad_requests.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline play {
namespace {

constexpr std::string_view kReviveButtonId = "500";
constexpr float kNoAdsToastSeconds = 1;
// Where the second guide stands on a hold that fills.
constexpr float kPressGuideHeight = 258;

float ReviveSeconds() { return ConfigValue(ConfigEntry::kReviveSeconds); }
int SongId() { return GameDataMgr::Instance().playSongData->SongId; }

// The revive window lies over the field and takes every tap, so the offer is lifted over that.
void LiftOverReviveWindow(Canvas& offer) {
  const Canvas& next = *UIRoot::Instance().CanvasOf(ECanvasLayer::Popup);
  offer.SetSortingLayer(next.SortingLayer());
  // One below the popup canvas, say 9 under its 10, so that popups still draw over the offer.
  offer.SetSortingOrder(next.SortingOrder() - 1);
}

}  // namespace

LANEFALL_COMPONENT(TileRevive);

void TileRevive::Configure(Fields& fields) {
  TilePart::Configure(fields);
  fields.Read("liveTime", liveTime_);
  const Node& node = GetNode();
  deathItemObj_ = node.Get("DeathItem");
  deathAdItem_ = node.Get("DeathAdItem");
  adFreeItem_ = node.Get<Text>("AdFreeItem");
  deathFillImage_ = node.Get<Image>("DeathFillImage");
  adReviveBtn_ = node.Get<Button>("AdReviveBtn");
  clickGuideEffect_ = node.Get("ClickGuideEffect");
  pressGuideEffect_ = node.Get("PressGuideEffect");
  pressGuideEffect1_ = node.Get("PressGuideEffect1");
}

void TileRevive::OnEnable() {
  adReviveBtn_->onClick.Bind(this, &TileRevive::OnAdReviveBtnClick);
  AdsManager::Instance().OnAdvClosed.Bind(this, &TileRevive::OnAdvEnding);
}

// The guides depend on the tile's kind, so the tile must have its note before this runs.
void TileRevive::Init() {
  dying_ = inAd_ = false;
  deathItemObj_->SetActive(false);
  ShowReviveEffect(false);
}

void TileRevive::MarkDying() {
  dying_ = true;
  resumeAt_.reset();
  // StartTime is in milliseconds and the restart time in seconds: 12500 becomes 12.5. A tile with
  // no passTouchLineTime leaves resumeAt_ empty.
  if (Tile().passTouchLineTime != 0) resumeAt_ = Tile().noteData.StartTime * 0.001f;
}

void TileRevive::Flash(float time) {
  // A hold that was let go too early neither blinks nor costs a life here.
  if (Tile().pressState == PathItem::ClickType::NofullPressed) return;
  Tile().Look().StartFlash();
  StartRoutine(TakeLifeAfterFlash(time));
}

Routine TileRevive::TakeLifeAfterFlash(float time) {
  co_await Seconds(liveTime_);
  // The time may run out in the very frame in which the player pauses.
  co_await Until([] { return GameLogic::Instance().Stage() != GameStage::GamePause; });
  Tile().Look().StopFlash();
  // Whichever tile of the row is first to stop takes the life, so it speaks for the others.
  for (const Ref<PathItem>& tile : FrontRow::Tiles()) {
    // TryResume reads the time from whichever tile of the row is dying, so every one gets it. A
    // time of 0 keeps what each already had.
    if (tile && time != 0) tile->Revive().resumeAt_ = time;
  }
  GameDataMgr::Instance().SetHp(GameDataMgr::Instance().Hp() - 1);
}

void TileRevive::ShowOffer() {
  if (!dying_) return;
  // A record of 0 or less makes the offer free, and the free label's visibility is later what
  // OnAdReviveBtnClick goes by.
  const bool free = RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kIsFirstDeath) <= 0;
  deathAdItem_->SetActive(!free);
  adFreeItem_->SetActive(free);
  adFreeItem_->SetText(LanguageManager::GetValidatedString("free"));
  deathFillImage_->SetFillAmount(1);
  LiftOverReviveWindow(deathItemObj_->Require<Canvas>());
  // From here on the count-down runs, and a reward is accepted, for as long as this object is
  // active.
  deathItemObj_->SetActive(true);
}

void TileRevive::Update() {
  GameLogic& logic = GameLogic::Instance();
  // reviveTime is shared, so a tile that shows no offer must leave it alone. An open ad request
  // stops the count.
  if (!deathItemObj_->ActiveSelf() || logic.Stage() != GameStage::GameRevive || inAd_) return;
  if (logic.reviveTime > 0) {
    // With 5 seconds left, a step of 0.02 leaves 4.98, but a step of 3 counts as a stall and
    // leaves 5.
    logic.reviveTime =
        CountDown(logic.reviveTime, Shared<Clock>().TimeScale() * Shared<Clock>().UnscaledDeltaTime());
    deathFillImage_->SetFillAmount(logic.reviveTime / ReviveSeconds());
  } else {
    // Refilled before refusing, so that the next offer starts with its full time.
    logic.reviveTime = ReviveSeconds();
    logic.RefuseRevive();
  }
}

void TileRevive::OnAdReviveBtnClick() {
  // Ignores further taps while a request is open, so one offer has one request at a time.
  if (inAd_) return;
  if (adFreeItem_->GetNode().ActiveSelf()) {
    AudioMgr::Instance().PlaySoundFx(Sound::kTap);
    OnSKipAd();
  } else if (AdsManager::Instance().IsRewardAvailable()) {
    AskForAd();
  } else {
    UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString("no_ads"), kNoAdsToastSeconds);
  }
}

void TileRevive::AskForAd() {
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  UIRoot::Instance().HideToast();
  SdkMgr::SendButtonClick(Event_DataPage::revive, kReviveButtonId, SongId());
  SdkMgr::SendShuShuEvent(Event_DataType::click_revive, {.songId = SongId(), .process = true});
  // However the request ends, even when it is declined, `OnAdvClosed` lets the count-down go on.
  inAd_ = true;
  // A revive is the offer's: it is lost with the round, and a late reward that finds the offer taken since,
  // by another ad, gives and reports nothing.
  const AdGrant revive = [self = Ref<TileRevive>(this)](const AdAnalticData&) {
    if (!self || !self->deathItemObj_ || !self->deathItemObj_->ActiveSelf()) return Granted::Nothing;
    // This hides the offer, which is what makes the check above turn down a second reward.
    self->OnSKipAd();
    SdkMgr::SendShuShuEvent(Event_DataType::click_revive_success, {.songId = SongId()});
    return Granted::Given;
  };
  // inAd_ is already true at this point, so a request that ends within this very call can clear it
  // and not have it set again afterwards.
  RequestRewardedAd({this, revive},
                    {AdType::Revive, Event_DataPage::revive, AdSituation::Revive, UMengHelper::kRevive});
}

void TileRevive::OnAdRewarded(bool) { inAd_ = false; }

// The HP must rise above 0 here, since TryResume ignores touches until it does. The count-down is
// refilled for a later offer.
void TileRevive::OnSKipAd() {
  GameDataMgr::Instance().SetHp(1);
  deathItemObj_->SetActive(false);
  GameLogic::Instance().reviveTime = ReviveSeconds();
  Shared<Screens>().Close(Screen::Revive);
  for (const Ref<PathItem>& tile : FrontRow::Tiles()) {
    // Only tiles still untouched ask for a touch; the rest of the row has its guides hidden.
    if (tile) tile->Revive().ShowReviveEffect(tile->Untouched());
  }
  UIRoot::Instance().HideToast();
  ReviveMgr::Instance().GetRevive();
}

void TileRevive::ShowReviveEffect(bool show) {
  const ChangeData* style = GameDataMgr::Instance().GetChangeData();
  // At most one guide shows: the click guide for a tap, and for a hold one of two, by the style.
  // With no style a hold gets the first.
  const bool hold = Tile().IsHold(), second = style && style->ReviveEffectType != 0;
  clickGuideEffect_->SetActive(show && !hold);
  pressGuideEffect_->SetActive(show && hold && !second);
  pressGuideEffect1_->SetActive(show && hold && second);
  pressGuideEffect1_->SetY(Tile().pressType == PathItem::PressType::Push ? CurrentSkinOffsets().pushGuide
                                                                         : kPressGuideHeight);
}

// With no HP the offer has not been taken yet, so the touch does nothing.
void TileRevive::TryResume(Vec2 press) {
  if (GameDataMgr::Instance().Hp() <= 0) return;
  const auto row = FrontRow::Tiles();
  const auto missed =
      std::ranges::find_if(row, [](const Ref<PathItem>& tile) { return tile && tile->Revive().dying_; });
  // The touch is measured against the missed tile, whichever tile it landed on. With a
  // DefaultLength of 300, a press 300 above its bottom edge passes and one at 301 does not; a
  // press below that edge passes too.
  if (missed == row.end() || (*missed)->HeightOver(press) > (*missed)->itemData->DefaultLength) return;

  const std::optional<float> resumeAt = (*missed)->Revive().resumeAt_;
  for (const Ref<PathItem>& tile : row) {
    if (!tile) continue;
    // Cleared over the whole row, so that a later touch finds no missed tile and does not resume a
    // second time.
    tile->Revive().dying_ = false;
    tile->Revive().ShowReviveEffect(false);
  }
  // TileJudge::OnPointerDown reads the stage again after this, so if play is on by then the same
  // touch can also play its tile.
  GameLogic::Instance().ResumeAfterRevive(resumeAt);
}

}  // namespace lanefall::inline play
