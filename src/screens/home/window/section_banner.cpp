/*
 * Dresses the banner of a section: picture, localized title, effects and the button that opens the
 * daily blind box. `Show` can run many times on one node as list cells are reused, while the
 * button is bound just once, on creation.
 */
#include "screens/home/window/section_banner.h"

#include "core/const.h"
#include "core/tables/main_ui_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "resources/sprite_mgr.h"
#include "screens/home/window/home_offers.h"
#include "screens/shop/blind_box/daily_blind_box_wnd.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr auto kNight = "img_yejing", kChristmasNight = "img_sdyejing";

}  // namespace

LANEFALL_COMPONENT(SectionBanner);

void SectionBanner::OnCreate() {
  GetNode().Get<Button>("DailyBlindBox").onClick.Bind(this, &SectionBanner::OnDailyBlindBoxClick);
}

void SectionBanner::Show(const MainUIData& section) {
  const Node& banner = GetNode();
  const bool christmas = Launch::Instance().festivalsType == FestivalsType::Christmas;
  // Only the night picture has a Christmas variant; a section with any other picture keeps it
  // during the festival.
  const std::string picture =
      christmas && section.MainImageRes == kNight ? kChristmasNight : section.MainImageRes;
  banner.Require<Image>().SetSprite(SpriteMgr::Instance().GetSprite(Const::MainUIBG, picture));
  // The title's key is built from the id, so section 2 reads `home_section_2` and a new section
  // needs a text of that name.
  SetLocalizedText(banner.Get<Text>("Title"), fmt::format("home_section_{}", section.Id));

  // Each effect is switched off as well as on, because the node may last have shown another
  // section. Section 1 has effects 1 to 3, the third left out at Christmas; sections 2 and 3 have
  // one each.
  banner.Get("RootEffect1").SetActive(section.Id == 1);
  banner.Get("RootEffect2").SetActive(section.Id == 1);
  banner.Get("RootEffect3").SetActive(section.Id == 1 && !christmas);
  banner.Get("RootEffect4").SetActive(section.Id == 2);
  banner.Get("RootEffect5").SetActive(section.Id == 3);
  banner.Get("DailyBlindBox").SetActive(ShowsBlindBoxButton());
}

void SectionBanner::OnDailyBlindBoxClick() {
  GlobalFunc::OpenWnd<DailyBlindBoxWnd>();
  SdkMgr::SendShuShuEvent(Event_DataType::click_blindboxbtn);
}

}  // namespace lanefall::inline screens
