/*
 * Points the bubble at a card by the prop's index in PropsMgr::SortedProps, so posList and
 * lockList have to follow that same order. An id that is not in the list hides the bubble.
 */
#include "screens/round/props/props_guide_item.h"

#include <algorithm>

#include "economy/props/props_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/text.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(PropsGuideItem);

void PropsGuideItem::Configure(Fields& fields) {
  fields.Read("posList", posList_);
  fields.Read("lockList", lockList_);
}

void PropsGuideItem::OnCreate() {
  PropsMgr::Instance().onPropChanged.Bind(this, &PropsGuideItem::OnPropChanged);
}

void PropsGuideItem::Init(int propId) {
  propId_ = propId;
  PropsMgr::Instance().SetPropGuideOver(propId);
  const std::vector<const PropData*> props = PropsMgr::SortedProps();
  const auto prop = std::ranges::find(props, propId, &PropData::Id);
  if (prop == props.end()) return SetActive(false);

  const auto card = static_cast<std::size_t>(prop - props.begin());
  // The third prop in order has card 2 and takes posList_[2]. With a shorter list the pointer
  // keeps its x, and no halo is lit.
  if (card < posList_.size()) GetNode().Get("Flag").SetX(posList_[card]);
  for (std::size_t i = 0; i < lockList_.size(); ++i) lockList_[i]->SetActive(i == card);
  SetLocalizedText(GetNode().Get<Text>("GuideText"), (*prop)->PropGuide);
}

void PropsGuideItem::OnPropChanged(const PropData* prop) {
  if (prop && prop->Id == propId_) SetActive(false);
}

}  // namespace lanefall::inline screens
