/*
 * Keeps one dot per notice type and switches it by a shared flag and the player's progress.
 */
#include "screens/home/decor/notice_point_manager.h"

#include "core/launch.h"
#include "core/records/record_data_mgr.h"

namespace lanefall::inline screens {

void NoticePointManager::RegisterPoint(NoticeType type, Node& dot) {
  if (!pointDict_[type]) pointDict_[type] = dot;
}

void NoticePointManager::ClearPointDict() {
  // The map is emptied before the dots are hidden, so code that hiding sets off can change
  // `pointDict_` without breaking this loop.
  for (const auto& [type, dot] : std::exchange(pointDict_, {})) {
    if (dot) dot->SetActive(false);
  }
}

void NoticePointManager::ShowNoticePoint(NoticeType type) {
  if (const Ref<Node>& dot = pointDict_[type]) dot->SetActive(!notice_ShopTag && CanShowNoticePointForShop());
}

void NoticePointManager::SetPointClick(NoticeType type) {
  if (!pointDict_[type]) return;
  notice_ShopTag = true;
  ShowNoticePoint(type);
}

bool NoticePointManager::CanShowNoticePointForShop() {
  // While `isFirst` holds, the dot needs a `ShowResultCount` of at least 2.
  return !Launch::Instance().isFirst || RecordDataMgr::Instance().ShowResultCount > 1;
}

}  // namespace lanefall::inline screens
