#include "screens/shop/skins/page_list.h"

#include <algorithm>
#include <cmath>

#include "economy/skins/role_skin_mgr.h"
#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/layout.h"

namespace lanefall::inline screens {

namespace {

// The share of the way left that a second of gliding covers.
constexpr float kNormalSpeed = 20;
// How far a swipe carries on beyond the finger, as a share of all the pages.
constexpr float kSensitivity = 0.15f;
constexpr float kArrived = 0.001f;
// Further than this is jumped, so that the pages between do not flicker by.
constexpr float kLongestGlide = 0.5f;

}  // namespace

LANEFALL_COMPONENT(PageList);

ScrollView& PageList::View() const { return GetNode().Require<ScrollView>(); }

float PageList::PositionOf(int page) const {
  return dataList_.size() > 1 ? static_cast<float>(page) / static_cast<float>(dataList_.size() - 1) : 0;
}

void PageList::ListPageValueInit(std::vector<const SkinData*> entries) {
  dataList_ = std::move(entries);
  nowIndex_ = 0;
  OnPreviewSkinChanged(RoleSkinMgr::Instance().GetSelectSkinId());
  RebuildLayout(GetNode());
  View().SetNormalizedPosition(PositionOf(nowIndex_));
}

void PageList::OnEnable() {
  RoleSkinMgr::Instance().OnPreviewSkinChange.Bind(this, &PageList::OnPreviewSkinChanged);
}

void PageList::OnDisable() {
  if (RoleSkinMgr* skins = RoleSkinMgr::Find()) skins->OnPreviewSkinChange.Unbind(this);
}

void PageList::OnPreviewSkinChanged(int skinId) {
  const auto found = std::ranges::find(dataList_, skinId, &SkinData::SkinId);
  if (found != dataList_.end()) nowIndex_ = static_cast<int>(found - dataList_.begin());
}

void PageList::Update() {
  ScrollView& view = View();
  const float position = view.NormalizedPosition();
  const float left = PositionOf(nowIndex_) - position;
  if (view.IsDragging() || left == 0) return;

  const bool glides = std::abs(left) > kArrived && std::abs(left) <= kLongestGlide;
  const float share = glides ? std::min(kNormalSpeed * Shared<Clock>().DeltaTime(), 1.0f) : 1;
  view.SetNormalizedPosition(position + left * share);
}

void PageList::OnBeginDrag(const PointerEvent&) { beginDragPos_ = View().NormalizedPosition(); }

void PageList::OnEndDrag(const PointerEvent&) {
  if (dataList_.empty()) return;
  const int last = static_cast<int>(dataList_.size()) - 1;
  const float end = View().NormalizedPosition();
  // With many skins that share is more than a page, and a swipe would skip one.
  const float carry = std::min(kSensitivity, PositionOf(1) / 2);
  const float aim = end == beginDragPos_ ? end : end + std::copysign(carry, end - beginDragPos_);
  nowIndex_ = std::clamp(static_cast<int>(std::ceil(aim * static_cast<float>(last) - 0.5f)), 0, last);

  RoleSkinMgr::Instance().SetPreviewSkinId(dataList_[nowIndex_]->SkinId);
  OnSelectSkin();
}

}  // namespace lanefall::inline screens
