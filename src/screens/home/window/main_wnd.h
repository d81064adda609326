#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "screens/home/decor/followed_periods.h"
#include "screens/home/window/song_tags.h"
#include "ui/window/window.h"

namespace lanefall::inline core {
struct MainUIData;
}
namespace lanefall::inline engine {
class Toggle;
}

namespace lanefall::inline screens {

class MainWndList;

// The home window: a row of tabs, and above it the page of one. It is hidden during a round, not closed.
//
// The song page is its own. Each other page is a template of "UIPrefabs" (SearchPage, ShopPage, CoinPage,
// PkPage, SettingPage), built when it is first shown and then only switched on and off, so its root component
// refreshes in `OnEnable`. A page fills the window above the tabs and needs no background. A tab's page is
// given the resource bar, which takes the left 776 of its top 140 units.
class MainWnd : public Window<MainWnd> {
 public:
  enum class ToggleType { Search = 0, Shop = 1, Song = 2, Coins = 3, Pk = 4 };

  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Main; }

  // The tab that is on, and the tag whose songs are listed.
  ToggleType Type() const { return type_; }
  SongTag TagIndex() const { return tagIndex_; }

  // Lists a tag's songs, from where that list was left. A tag without any leaves the list as it is.
  void RefreshUI(SongTag tag);
  // Gives the background and the chosen tag a section's colours, while all songs are listed.
  void OnMainBgChangeColor(const MainUIData& data);

  // Shows the settings in place of a tab's page, and that page again.
  void OnSettingBtnClick(ToggleType type);
  void OnSettingPageHide();

 private:
  static constexpr int kTabCount = 5;

  // Where a tag's list was left.
  struct ListPlace {
    int row = 0;
    const MainUIData* section = nullptr;
  };

  void OnOpen(const WindowArg&) override;
  void OnActive() override;
  void OnHide() override;
  void OnToggleChanged(ToggleType type);
  void OnTagToggleChanged(SongTag tag);
  void OnDebugBtnClick();
  void OnSearchBtnClick();

  void SetUpTabs();
  void SetUpTags();
  void CloseTag();
  void ShowPageOf(ToggleType type);
  void SelectTab(ToggleType type);
  void HidePages();
  bool ShowsDoubleCoinPanel() const;
  void ShowDoubleCoinPanel();
  void ShowFreePeriodBadge();
  void RememberPlace();
  void PlayBGM();
  Routine PopWndLogic();

  FollowedPeriods periods_;
  Ref<MainWndList> mainWndList_;
  std::array<Ref<Toggle>, kTabCount> tabs_;
  std::array<Ref<Toggle>, kSongTagCount> tags_;
  std::array<Ref<Node>, kTabCount> pages_;
  Ref<Node> settingPage_;
  std::array<ListPlace, kSongTagCount> lastPlaces_;
  const MainUIData* mainUIData_ = nullptr;
  Tween tint_;

  ToggleType type_ = ToggleType::Song;
  // The tab that the settings were opened over.
  ToggleType lastType_ = ToggleType::Song;
  SongTag tagIndex_ = SongTag::All;
  bool isFirstInit_ = true;
  bool isFirstShowPop_ = true;
  int clickCount_ = 0;
  double lastClickTime_ = 0;
};

}  // namespace lanefall::inline screens
