/*
 * Reports the rating page to analytics whenever the window opens.
 */
#include "screens/home/rate/rate_wnd.h"

#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline screens {

void RateWnd::OnOpen(const WindowArg&) { SdkMgr::SendPageShow(Event_DataPage::rate); }

}  // namespace lanefall::inline screens
