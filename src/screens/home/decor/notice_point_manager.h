#pragma once

#include <map>

#include "core/singleton.h"
#include "engine/scene/node.h"

namespace lanefall::inline screens {

enum class NoticeType { ShopTag = 0 };

// The red dots that point the player somewhere. One that has been followed stays hidden for the run.
class NoticePointManager : public Singleton<NoticePointManager> {
 public:
  // The first dot of a type stays, for as long as its node does.
  void RegisterPoint(NoticeType type, Node& dot);
  void RemovePoint(NoticeType type) { pointDict_.erase(type); }
  // Hides and forgets them all.
  void ClearPointDict();

  // Shows or hides the dot, as is due.
  void ShowNoticePoint(NoticeType type);
  // The player has gone where it points.
  void SetPointClick(NoticeType type);
  // Not before a new player's first result.
  static bool CanShowNoticePointForShop();

  // The player has opened the shop in this run.
  bool notice_ShopTag = false;

 private:
  std::map<NoticeType, Ref<Node>> pointDict_;
};

}  // namespace lanefall::inline screens
