/*
 * Builds the test panel from the door list and shows what the rows answer. Rows raise onHelp,
 * which leads to RefreshText, and that redraws the status line too, since the action may have
 * changed the channel.
 */
#include "screens/home/debug/debug_wnd.h"

#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tweens.h"
#include "screens/home/debug/debug_item.h"

namespace lanefall::inline screens {
namespace {

constexpr float kHelpSeconds = 3;

}  // namespace

void DebugWnd::OnOpen(const WindowArg&) {
  InitViewCom();
  Get<Button>("CloseBtn").onClick.Bind(this, &DebugWnd::OnCloseBtnClick);
  Get<Button>("OrderBtn").onClick.Bind(this, &DebugWnd::OnInputEnd);
}

// Clones go under the prototype's own parent, in door order, and are switched on one by one.
void DebugWnd::InitViewCom() {
  const Node& prototype = Get("Scroll View/Viewport/Content/Item");
  for (const DebugDoorAttribute& door : DebugDoors()) {
    DebugItem& row = prototype.Clone(prototype.Parent()).Require<DebugItem>();
    row.SetActive(true);
    row.Init(door);
    row.onHelp.Bind(this, &DebugWnd::RefreshText);
  }
  ShowStatus();
}

void DebugWnd::RefreshText(const std::string& text) {
  Get<Text>("HelpGroup/Help").SetText(text);
  CanvasGroup& help = Get<CanvasGroup>("HelpGroup");
  // The old fade must end first, or it would go on pulling the new text's alpha down. With InQuad
  // the text stays readable for long: after 1.5 of the 3 seconds alpha is still 0.75.
  fade_.Kill();
  help.SetAlpha(1);
  // The panel may be opened over a paused round.
  fade_ = TweenFade(help, 0, kHelpSeconds).SetEase(Ease::InQuad).SetUnscaled();
  ShowStatus();
}

void DebugWnd::ShowStatus() { Get<Text>("ShowChannel").SetText(DebugStatusLine()); }

}  // namespace lanefall::inline screens
