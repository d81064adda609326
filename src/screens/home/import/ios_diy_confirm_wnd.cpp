/*
 * Binds the two buttons and shows the imported song's name each time the window becomes active;
 * playing it also closes the window.
 */
#include "screens/home/import/ios_diy_confirm_wnd.h"

#include "analysis/import/diy_mgr.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

void IOSDIYConfirmWnd::OnActive() {
  Window::OnActive();
  Get<Button>("Root/PlayBtn").onClick.Bind(this, &IOSDIYConfirmWnd::OnPlayBtnClick);
  Get<Button>("Root/CloseBtn").onClick.Bind(this, &IOSDIYConfirmWnd::Close);
  SetPlainText(Get<Text>("Root/Head/MusicName"), DIYMgr::Instance().GetIosImportSong());
}

void IOSDIYConfirmWnd::OnPlayBtnClick() {
  DIYMgr& imports = DIYMgr::Instance();
  // The path is read at the tap, not when the name was shown.
  imports.LoadDIYSong(imports.iosImportPath);
  Close();
}

}  // namespace lanefall::inline screens
