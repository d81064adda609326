/*
 * Picks the teaching picture that is due, shows it and marks it as shown. `OpenIfDue` passes a
 * `GuideKind` as the window's argument, and `OnOpen` looks up the picture, text and record key for
 * it. Both sides take the key from `GuideOf`, so the record that is checked is the one that gets
 * written.
 */
#include "screens/round/prepare/guide_wnd.h"

#include <algorithm>

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "resources/audio_mgr.h"
#include "resources/resource_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr auto kPage = "guide";

struct Guide {
  const char* picture;
  const char* textKey;
  const char* shownRecord;
};

Guide GuideOf(GuideKind kind) {
  if (kind == GuideKind::FirstPlay) return {"guide01", "guide1", RecordKey::kHasShowGuideWnd};
  // Whatever is not `FirstPlay` ends up here, so a further kind would need a case of its own.
  return {"img_yindaotu3", "guide3", RecordKey::kHasShowTurningGuideWnd};
}

bool WasShown(GuideKind kind) {
  return RecordDataMgr::Instance().GetRecordDataInt(GuideOf(kind).shownRecord) != 0;
}

}  // namespace

void GuideWnd::OpenIfDue() {
  if (Exist()) return;
  // At most one guide opens per call. If both are due, the first-play guide wins and the other
  // waits for a later call. The notes are searched for a turning one only while that guide has not
  // been shown.
  if (SdkMgr::IsFirst() && !WasShown(GuideKind::FirstPlay)) {
    GlobalFunc::OpenWnd<GuideWnd>(GuideKind::FirstPlay);
  } else if (!WasShown(GuideKind::TurningHold) &&
             std::ranges::any_of(GameDataMgr::Instance().songNoteData, &NoteData::isTurning)) {
    GlobalFunc::OpenWnd<GuideWnd>(GuideKind::TurningHold);
  }
}

void GuideWnd::OnOpen(const WindowArg& arg) {
  // An argument that is missing or of another type gives null here, and the first-play guide is
  // shown.
  const GuideKind* kind = arg.As<GuideKind>();
  const Guide guide = GuideOf(kind ? *kind : GuideKind::FirstPlay);
  Get<Button>("GuideTex/PlayBtn").onClick.Bind(this, &GuideWnd::OnOkBtnClick);
  Get<Image>("GuideTex").SetSprite(ResourceManager::Instance().Load<SpritePtr>(ResType::tex, guide.picture));
  SetLocalizedText(Get<Text>("GuideTex/des1"), guide.textKey);
  // Marked on opening and not on the button, so a guide that is closed in another way does not
  // come back.
  RecordDataMgr::Instance().SetRecordDataInt(guide.shownRecord, 1);
  SdkMgr::SendShuShuEvent(Event_DataType::page_show,
                          {.page = kPage, .songId = GameDataMgr::Instance().playSongData->SongId});
}

void GuideWnd::OnOkBtnClick() {
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  SdkMgr::SendButtonClick(kPage, AnalyticDataHelper::ButtonId_Guide);
  Close();
}

}  // namespace lanefall::inline screens
