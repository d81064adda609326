/*
 * Builds the rows of the result list and keeps the summary above them in step with the scrolling.
 * `InitData` takes the entries, may put the blind box in front, and reloads; the scroller then
 * asks back for the count, the height and the view of a row, all read from `entries_`. A change to
 * `entries_` therefore needs a reload after it. The header's scale is checked on every update, but
 * rows are laid out again only when it changes.
 */
#include "screens/round/result/result_wnd_list.h"

#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "engine/scene/fields.h"
#include "screens/round/result/result_wnd_cell.h"
#include "screens/round/result/result_wnd_cell_pk.h"
#include "screens/shop/blind_box/daily_blind_box_item_cell.h"

namespace lanefall::inline screens {
namespace {

constexpr float kCellHeight = 222;
constexpr float kBlindBoxCellHeight = 260;
constexpr float kMargin = 36;
constexpr float kShortScreen = 1640, kShortScreenScale = 0.78f;

bool IsBlindBox(const ListEntry& entry) { return entry == ListEntry(MainWndCellType::DailyBlindBox); }

// The day is tested for being empty before it is used as a key. After that the song must be in
// that day's draw, the round must have at least one star, and `nowStarCount` must differ from the
// stars the box holds for the song.
bool RoundAddedToBox() {
  const DailyBlindBoxMgr& box = DailyBlindBoxMgr::Instance();
  const std::string day = box.BoxDay();
  if (!box.IsPlayDailyBox() || day.empty() || box.IsRewardGiven(day)) return false;
  const int songId = GameDataMgr::Instance().playSongData->SongId;
  return GameDataMgr::Instance().GameStar() > 0 && box.DrawHolds(day, songId) &&
         box.nowStarCount != box.SongStars(songId, day);
}

}  // namespace

LANEFALL_COMPONENT(ResultWndList);

void ResultWndList::OnCreate() {
  FitHeader();
  scroller_->SetSource(this);
  scroller_->View().onScrolled.Bind(
      this, [this] { header_->SetY(static_cast<float>(scroller_->ScrollPosition())); });
}

void ResultWndList::Update() {
  if (FitHeader()) scroller_->ReloadKeepingPosition();
}

// On a tablet the summary would leave no room for the list. Its card keeps its width.
bool ResultWndList::FitHeader() {
  const float scale = GetNode().Size().y < kShortScreen ? kShortScreenScale : 1;
  // `headerScale_` starts at 1, so a node 1640 or more high keeps its layout untouched until it
  // first drops below that height.
  if (std::exchange(headerScale_, scale) == scale) return false;
  Node& summary = header_->Get("IpadRoot");
  // Widened first so that the scaling cancels out between the margins. With a header 1080 wide and
  // a scale of 0.78, the width becomes 1008 / 0.78 + 72, about 1364; the 1292 inside the margins
  // then shrink back to 1008.
  summary.SetWidth((header_->Size().x - 2 * kMargin) / scale + 2 * kMargin);
  summary.SetScale(scale);
  scroller_->padding.top = header_->Size().y * scale;
  return true;
}

void ResultWndList::InitData(ListEntries entries, int dataIndex) {
  entries_ = std::move(entries);
  if (RoundAddedToBox()) {
    entries_.insert(entries_.begin(), MainWndCellType::DailyBlindBox);
    // Here and not in the cell, which on a short screen may never be scrolled into view.
    DailyBlindBoxMgr::Instance().GrantDoubleTime();
  }
  scroller_->ReloadData();
  // Index 0 needs no jump, and an index outside the list is ignored: with five cells only 1 to 4
  // move it.
  if (dataIndex > 0 && dataIndex < GetNumberOfCells()) scroller_->JumpToDataIndex(dataIndex);
}

void ResultWndList::OnDailyBoxUnlock() {
  if (std::erase(entries_, ListEntry(MainWndCellType::dailyStarEnough)) > 0)
    scroller_->ReloadKeepingPosition();
}

float ResultWndList::GetCellViewSize(int dataIndex) {
  return IsBlindBox(entries_[dataIndex]) ? kBlindBoxCellHeight : kCellHeight;
}

ListCell& ResultWndList::GetCellView(RecyclingList& list, int dataIndex) {
  const ListEntry& entry = entries_[dataIndex];
  if (const SongData* song = SongOf(entry)) {
    ResultWndCell& cell = list.TakeCell<ResultWndCell>("UIPrefabs/PrebfabsItem/ResultWndCell");
    cell.Co_Init(*song);
    return cell;
  }
  if (IsBlindBox(entry)) {
    DailyBlindBoxItemCell& cell =
        list.TakeCell<DailyBlindBoxItemCell>("UIPrefabs/PrebfabsItem/DailyBlindBoxItemCell");
    cell.Init();
    return cell;
  }
  // What is neither a song nor the blind box gets the match card.
  return list.TakeCell<ResultWndCellPk>("UIPrefabs/PrebfabsItem/ResultWndCellPk");
}

void ResultWndList::Configure(Fields& fields) {
  fields.Read("scroller", scroller_);
  fields.Read("header", header_);
}

}  // namespace lanefall::inline screens
