/*
 * Runs the home window: a row of tabs that each show a page, and a row of tags that filter the
 * song list on the main page. A tap on a toggle ends in `OnToggleChanged` or `OnTagToggleChanged`,
 * which update `type_` or `tagIndex_` and then what is shown. Pages other than the main one are
 * built when first needed. `OnHide` stores the place in the list and `OnActive` restores it, so
 * that the player returns from a round to where they were. `OnActive` also starts the routine that
 * reopens earlier windows and makes offers.
 */
#include "screens/home/window/main_wnd.h"

#include "core/records/data_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/album_data.h"
#include "core/tables/main_ui_data.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/toggle.h"
#include "engine/tween/tweens.h"
#include "play/level/level_manager.h"
#include "play/versus/pk_mgr.h"
#include "resources/audio_mgr.h"
#include "resources/sprite_mgr.h"
#include "screens/home/albums/album_pop_wnd.h"
#include "screens/home/debug/debug_wnd.h"
#include "screens/home/decor/limit_time_txt_show.h"
#include "screens/home/decor/notice_point_manager.h"
#include "screens/home/import/diy_search_wnd.h"
#include "screens/home/rate/rate_wnd.h"
#include "screens/home/search/search_pop_wnd.h"
#include "screens/home/window/home_offers.h"
#include "screens/home/window/main_wnd_list.h"
#include "screens/shop/blind_box/daily_blind_box_wnd.h"
#include "services/ads/ad_requests.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/effects/motion.h"
#include "ui/root/ui_resource_bar.h"
#include "ui/window/ui_handler.h"

namespace lanefall::inline screens {
namespace {

using ToggleType = MainWnd::ToggleType;

// By `ToggleType`.
constexpr std::array kPageNames{"SearchPage", "ShopPage", "MainPage", "CoinPage", "PkPage"};

constexpr auto kNativeAdPlace = "hometag";
constexpr auto kNoTint = "#FFFFFF";
constexpr float kTintSeconds = 0.5f, kCentreSeconds = 0.25f;
constexpr float kSearchButtonRoom = 147;
constexpr int kDebugTaps = 10;
// The free period's badge and its margins.
constexpr float kFreePeriodBadgeRoom = 140;
constexpr double kDebugTapGapSeconds = 1;

template <class Enum>
int IndexOf(Enum value) {
  return static_cast<int>(value);
}

void PlayTap() { AudioMgr::Instance().PlaySoundFx(Sound::kTap); }

// Brings a tag to the middle of its row, as far as the row's ends allow.
void Centre(ScrollView& row, const Node& tag) {
  const double offCentre =
      row.GetNode().ToLocal(tag.WorldRect().Center()).x - row.GetNode().LocalRect().Center().x;
  // At position 100 of at most 300, a tag 250 to the right of the middle asks for 350 and gets
  // 300: the row stops at its end.
  row.ScrollTo(std::clamp(row.Position() + offCentre, 0.0, row.MaxPosition()), kCentreSeconds);
}

// Hidden. Null when its template is missing.
Node* BuildPage(std::string_view name, Node& parent) {
  const TemplatePtr source = Shared<TemplateLibrary>().Load(fmt::format("UIPrefabs/{}", name));
  if (!source) return nullptr;
  Node& page = InstantiateInactive(source, &parent);
  page.SetName(std::string(name));
  return &page;
}

}  // namespace

void MainWnd::OnOpen(const WindowArg&) {
  mainWndList_ = mWndObject->Require<MainWndList>();
  mainWndList_->onSectionShown.Bind(this, &MainWnd::OnMainBgChangeColor);
  pages_[IndexOf(ToggleType::Song)] = Get("MainPage");
  AddItem<UIResourceBar>(&Get("Filter"));
  // Both look up toggles by their position among the children, so they have to run before
  // `CloseTag` changes the order of the tabs.
  SetUpTabs();
  SetUpTags();
  if (HasReducedHome()) CloseTag();
  SelectTab(type_);
  Get<Button>("Filter/SettingBtn").onClick.Bind(this, [this] { OnSettingBtnClick(ToggleType::Song); });
  Get<Button>("Filter/SearchBtn").onClick.Bind(this, &MainWnd::OnSearchBtnClick);
  Get<Button>("DebugClick").onClick.Bind(this, &MainWnd::OnDebugBtnClick);
  Get<LimitTimeTxtShow>("LimitTimeFree").onEnded.Bind(this, &MainWnd::ShowFreePeriodBadge);
  periods_.Add(Get("LimitTimeFree"), &DataManager::IsLimitTimeDuring, [this] { ShowFreePeriodBadge(); });
  periods_.Add(
      Get("DailyBlindBoxCountDownPopWnd"), [this] { return ShowsDoubleCoinPanel(); },
      [this] { ShowDoubleCoinPanel(); });
  NoticePointManager::Instance().RegisterPoint(NoticeType::ShopTag, Get("BottomToggleGroup/Shop/RedPoint"));
}

void MainWnd::SetUpTabs() {
  const Node& row = Get("BottomToggleGroup");
  for (int i = 0; i < kTabCount; ++i) {
    // The child at index i is taken as `ToggleType` i, so the order in the scene must match the
    // enum.
    tabs_[i] = row.Children()[i]->Require<Toggle>();
    tabs_[i]->onValueChanged.Bind(this, [this, i](bool isOn) {
      if (isOn) OnToggleChanged(ToggleType{i});
    });
  }
}

void MainWnd::SelectTab(ToggleType type) {
  // All go off silently first, so that switching on the chosen tab is a real change and reaches
  // `OnToggleChanged`, even if it was on before.
  for (const Ref<Toggle>& tab : tabs_) tab->SetIsOnWithoutNotify(false);
  tabs_[IndexOf(type)]->SetIsOn(true);
}

void MainWnd::SetUpTags() {
  Node& row = Get("Filter/TabBg");
  for (int i = 0; i < kSongTagCount; ++i) {
    tags_[i] = row.Get("Content").Children()[i]->Require<Toggle>();
    tags_[i]->SetActive(false);
    tags_[i]->onValueChanged.Bind(this, [this, i](bool isOn) {
      if (isOn) OnTagToggleChanged(SongTag{i});
    });
  }
  // A loop of its own, because moving a tag to the end shifts the children that the first loop
  // finds by index. Moving them one after another leaves the shown tags in the order of
  // `ShownTags`.
  for (const SongTag tag : ShownTags()) {
    tags_[IndexOf(tag)]->SetActive(true);
    tags_[IndexOf(tag)]->GetNode().SetAsLastSibling();
  }
}

// The reduced home has no Search tab: the search button beside the tags stands for it.
void MainWnd::CloseTag() {
  Get("Filter/SearchBtn").SetActive(true);
  Node& row = Get("Filter/TabBg");
  row.SetOffsets(row.OffsetMin(), {-kSearchButtonRoom, row.OffsetMax().y});
  tabs_[IndexOf(ToggleType::Search)]->SetActive(false);
  tabs_[IndexOf(ToggleType::Song)]->GetNode().SetSiblingIndex(0);
  tabs_[IndexOf(ToggleType::Pk)]->GetNode().SetSiblingIndex(1);
}

void MainWnd::OnActive() {
  Window::OnActive();
  // Fills the list again at the remembered row before `OnReOpen` works on it.
  RefreshUI(tagIndex_);
  mainWndList_->OnReOpen();
  SdkMgr::SendPageShow(Event_DataPage::main);
  PlayBGM();
  NoticePointManager::Instance().ShowNoticePoint(NoticeType::ShopTag);
  PKMgr::Instance().ResetPk();
  ShowDoubleCoinPanel();
  ShowFreePeriodBadge();
  periods_.Start(*this);
  StartRoutine(PopWndLogic());
}

// The badge has a strip of its own under the list, so that it covers no card.
void MainWnd::ShowFreePeriodBadge() {
  const bool during = DataManager::IsLimitTimeDuring();
  Get("LimitTimeFree").SetActive(during);
  Node& list = Get("MainPage/Scroll ViewRoot");
  // Only the lower edge moves: up by the badge's room during the free period, and back to 0 after
  // it.
  list.SetOffsets({list.OffsetMin().x, during ? kFreePeriodBadgeRoom : 0}, list.OffsetMax());
}

void MainWnd::OnHide() {
  RememberPlace();
  clickCount_ = 0;
}

void MainWnd::PlayBGM() {
  const int lastPlayed = RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kLastGameMusic);
  const SongDataManager& catalogue = SongDataManager::Instance();
  // Tries the last played song in the catalogue, then among the album songs, and falls back on the
  // first song of the catalogue. If that is empty too, the music is left alone.
  const SongData* song = catalogue.GetItem(lastPlayed);
  if (!song) song = SongAlbumDataManager::Instance().GetItem(lastPlayed);
  if (!song && catalogue.GetAllCount() > 0) song = &catalogue.GetAllItem().front();
  if (song) AudioMgr::Instance().PlayBGMMusic(*song);
}

// Takes the player back to where the last song was chosen, and after a result may make an offer.
Routine MainWnd::PopWndLogic() {
  co_await NextFrame();
  if (SearchPopWnd::Exist()) GlobalFunc::OpenWnd<SearchPopWnd>();
  // Taken and cleared in one step, so the album opens for one return only.
  const int albumId = std::exchange(LevelManager::Instance().albumId, 0);
  if (const AlbumData* album = AlbumDataManager::Instance().GetItem(albumId))
    GlobalFunc::OpenWnd<AlbumPopWnd>(album);

  UIHandler& handler = UIHandler::Instance();
  // Both conditions come before `TakeOfferAfterResult`, which would otherwise count an offer that
  // is not shown.
  if (handler.resultToMain && !isFirstShowPop_) {
    switch (TakeOfferAfterResult()) {
      case HomeOffer::BlindBox:
        GlobalFunc::OpenWnd<DailyBlindBoxWnd>();
        break;
      case HomeOffer::RateUs:
        GlobalFunc::OpenWnd<RateWnd>();
        break;
      case HomeOffer::None:
        break;
    }
  }
  // Cleared whether or not there was an offer, so that the next activation does not pass for
  // another return from a result.
  isFirstShowPop_ = handler.levelToMain = handler.resultToMain = false;
}

void MainWnd::RefreshUI(SongTag tag) {
  tagIndex_ = tag;
  ListEntries entries = EntriesOf(tag);
  // A tag without entries leaves the list as it is and keeps its remembered place.
  if (entries.empty()) return;
  // A remembered place is used once; after that the tag starts from the default place until
  // `RememberPlace` stores a new one.
  const ListPlace place = std::exchange(lastPlaces_[IndexOf(tag)], {});
  mainWndList_->InitData(std::move(entries), place.row, /*showSections=*/tag == SongTag::All);
  if (place.section) OnMainBgChangeColor(*place.section);
}

void MainWnd::RememberPlace() {
  lastPlaces_[IndexOf(tagIndex_)] = {mainWndList_->GetSelectView(), mainUIData_};
}

void MainWnd::OnMainBgChangeColor(const MainUIData& data) {
  // Only the list of all songs has sections that colour the window. The tag is tested first, so
  // under other tags `mainUIData_` is not touched; the same section again changes nothing.
  if (tagIndex_ != SongTag::All || std::exchange(mainUIData_, &data) == &data) return;
  Image& layer = Get<Image>("ChangeBG");
  Color tint = layer.GetColor();
  // No tint, or a colour that cannot be parsed, gives alpha 0, so the layer fades out. Otherwise
  // the parsed colour fades in fully.
  tint.a = data.LayerColor != kNoTint && ParseField(data.LayerColor, tint) ? 1 : 0;
  tint_.Kill();
  tint_ = TweenColor(layer, tint, kTintSeconds);

  const SpritePtr face = SpriteMgr::Instance().GetSprite(Const::MainUIBG, data.TagImageRes);
  for (const Ref<Toggle>& tag : tags_) tag->GetNode().Get<Image>("Enable").SetSprite(face);
}

void MainWnd::OnTagToggleChanged(SongTag tag) {
  Centre(Get<ScrollView>("Filter/TabBg"), tags_[IndexOf(tag)]->GetNode());
  // `RememberPlace` files the row under `tagIndex_`, so it has to come before `RefreshUI` sets the
  // new tag. A tap on the current tag skips this and keeps the list's contents.
  if (tag != tagIndex_) {
    RememberPlace();
    RefreshUI(tag);
    Get<DyUIHandler>("Scroll View").ShowMoveList();
  }
  if (tag == SongTag::All) mainWndList_->OnReOpen();
  GlobalFunc::ShowNativeAd(kNativeAdPlace);
  PlayTap();
}

// The window's own first change, which selects its tab when it opens, makes no sound and asks for no ad.
void MainWnd::OnToggleChanged(ToggleType type) {
  // The flag is used up before the early return below. Otherwise the first tap of the player would
  // be taken for the window's own change and stay silent.
  const bool isOwnChange = std::exchange(isFirstInit_, false);
  const bool leavesSettings = settingPage_ && settingPage_->ActiveSelf();
  // The tab that is already selected normally does nothing, but from the settings it has to bring
  // its page back.
  if (std::exchange(type_, type) == type && !leavesSettings) return;
  ShowPageOf(type);
  // Depends on the new `type_`, since two of the tabs have no room for the panel.
  ShowDoubleCoinPanel();
  if (type == ToggleType::Shop) NoticePointManager::Instance().SetPointClick(NoticeType::ShopTag);
  if (type == ToggleType::Song) {
    mainWndList_->OnReOpen();
    Get<DyUIHandler>("Scroll View").ShowMoveList();
  }
  // The cast needs `Event_DataPage` to number the tabs as `ToggleType` does.
  SdkMgr::SendPageShow(Event_DataPage{IndexOf(type)});
  if (isOwnChange) return;
  PlayTap();
  GlobalFunc::ShowNativeAd(kNativeAdPlace);
}

void MainWnd::HidePages() {
  // The settings page is a child of the same node, so it is hidden here as well.
  for (Node* page : Get("Pages").Children()) page->SetActive(false);
}

void MainWnd::ShowPageOf(ToggleType type) {
  HidePages();
  Ref<Node>& page = pages_[IndexOf(type)];
  // Built on the first visit and kept. If the template is missing the entry stays null, no page
  // shows, and the next visit tries again.
  if (!page) {
    page = BuildPage(kPageNames[IndexOf(type)], Get("Pages"));
    if (page) AddItem<UIResourceBar>(page.Get());
  }
  if (page) page->SetActive(true);
}

bool MainWnd::ShowsDoubleCoinPanel() const {
  const bool hasRoom = type_ != ToggleType::Search && type_ != ToggleType::Coins;
  return hasRoom && DailyBlindBoxMgr::Instance().IsDoubleTime();
}

void MainWnd::ShowDoubleCoinPanel() { Get("DailyBlindBoxCountDownPopWnd").SetActive(ShowsDoubleCoinPanel()); }

void MainWnd::OnSettingBtnClick(ToggleType type) {
  if (!settingPage_) settingPage_ = BuildPage("SettingPage", Get("Pages"));
  if (!settingPage_) return;
  // Where the settings' back button will lead; `type_` itself stays unchanged while they are open.
  lastType_ = type;
  HidePages();
  settingPage_->SetActive(true);
  // No tab is on meanwhile, so that a tap on any of them leaves the settings.
  tabs_[IndexOf(type_)]->SetIsOnWithoutNotify(false);
  PlayTap();
}

void MainWnd::OnSettingPageHide() {
  // The page is switched before the tab, so the settings are already hidden when `OnToggleChanged`
  // runs. If `lastType_` is still the current tab, it returns at once, without a second tap sound
  // or an ad.
  ShowPageOf(lastType_);
  tabs_[IndexOf(lastType_)]->SetIsOn(true);
}

void MainWnd::OnSearchBtnClick() { GlobalFunc::OpenWnd<DIYSearchWnd>(SearchEnum::mainSearch); }

void MainWnd::OnDebugBtnClick() {
  const double now = Shared<Clock>().UnscaledTime();
  // A pause of more than a second starts the count anew, and the tap after it counts as the first.
  // Ten taps in quick succession open the window, after which ten more are needed. Unscaled time
  // keeps the pause independent of the game's time scale.
  if (now - std::exchange(lastClickTime_, now) > kDebugTapGapSeconds) clickCount_ = 0;
  if (++clickCount_ < kDebugTaps) return;
  clickCount_ = 0;
  GlobalFunc::OpenWnd<DebugWnd>();
}

}  // namespace lanefall::inline screens
