/*
 * Asks the player to confirm the flip of one of two stored settings. The setting arrives as the
 * window argument, and `Refresh` picks the question and the icon from it. Only the OK button
 * writes to the records; both other buttons just close the window.
 */
#include "screens/home/settings/confirm_wnd.h"

#include "core/records/record_data_mgr.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "resources/audio_mgr.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

// The text depends on the present value, since the question is about the opposite one: with the
// visual effect on, the key is "visual_2". An unknown type throws, as it has no text.
const char* QuestionKey(ConfirmType type) {
  RecordDataMgr& records = RecordDataMgr::Instance();
  switch (type) {
    case ConfirmType::visualEffect:
      return records.VisualEffect() ? "visual_2" : "visual_1";
    case ConfirmType::lineMove:
      return records.LineMove() ? "baseline_tip2" : "baseline_tip1";
  }
  throw std::out_of_range("no such setting to confirm");
}

}  // namespace

void ConfirmWnd::OnOpen(const WindowArg& arg) {
  // Without a `ConfirmType` in the argument, `type_` stays as it was. It has to be set before
  // `Refresh` reads it.
  if (const ConfirmType* type = arg.As<ConfirmType>()) type_ = *type;
  Get<Button>("Med/ConfirmBtn").onClick.Bind(this, &ConfirmWnd::OnOkBtnClick);
  Get<Button>("Med/CancelBtn").onClick.Bind(this, &ConfirmWnd::OnCloseBtnClick);
  Get<Button>("Med/CloseBtn").onClick.Bind(this, &ConfirmWnd::OnCloseBtnClick);
  banner_.Show();
  Refresh();
}

void ConfirmWnd::Refresh() {
  SetLocalizedText(Get<Text>("Med/Des2"), QuestionKey(type_));
  Get("VisualIcon").SetActive(type_ == ConfirmType::visualEffect);
  Get("LineIcon").SetActive(type_ == ConfirmType::lineMove);
}

void ConfirmWnd::OnOkBtnClick() {
  // The value is read at the moment of the tap, so it is the current setting that gets inverted.
  RecordDataMgr& records = RecordDataMgr::Instance();
  if (type_ == ConfirmType::visualEffect) records.SetVisualEffect(!records.VisualEffect());
  if (type_ == ConfirmType::lineMove) records.SetLineMove(!records.LineMove());
  Close();
}

void ConfirmWnd::OnCloseBtnClick() {
  Close();
  AudioMgr::Instance().PlaySoundFx(Sound::kCloseDialog);
}

}  // namespace lanefall::inline screens
