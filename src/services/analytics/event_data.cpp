/*
 * Turns a `TypedEvent` into the list of named properties that is sent, and single values into
 * text. Identifiers and words are copied from the event, while its flags make `PropertiesOf` read
 * the round, the records or the audio at that moment. An event must therefore be built while the
 * state it reports still stands.
 */
#include "services/analytics/event_data.h"

#include <algorithm>

#include "core/en_us.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "resources/audio_mgr.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/ports.h"

namespace lanefall::inline services {
namespace {

constexpr int kBlindBoxMode = 4;

// `std::visit` needs a result for each alternative of `EventValue`, so a type added there needs
// its case here. Without the overload for `bool`, true would be promoted to `int` and written as
// "1".
struct TextOf {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(int value) const { return std::to_string(value); }
  std::string operator()(std::int64_t value) const { return std::to_string(value); }
  std::string operator()(double value) const { return EnUs::Number(value); }
  std::string operator()(const std::string& value) const { return value; }
};

// An id that the table doesn't know gives a value without content, so `song_name` is still present
// beside the id.
EventValue SongName(int songId) {
  const SongData* song = SongDataManager::Instance().GetItem(songId);
  return song ? EventValue(song->Name) : EventValue();
}

// 1 normal, 2 endless, 4 for the blind box.
int ModeNumber(const RoundFacts& facts) {
  // The blind box is tested first and overrides the mode of the round. Otherwise mode 0 is sent as
  // 1 and mode 1 as 2.
  return facts.isFillingBlindBox() ? kBlindBoxMode : static_cast<int>(facts.gameMode()) + 1;
}

int PkRounds() { return RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kTotalPkCount); }

double PkWinRate() {
  // Held as a `double` so that the division keeps its fraction: 3 wins in 4 rounds give 0.75. With
  // no rounds the rate is 0 and nothing is divided.
  const double wins = RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kTotalPkWinCount);
  return PkRounds() < 1 ? 0 : wins / PkRounds();
}

}  // namespace

std::string ToText(const EventValue& value) { return std::visit(TextOf(), value); }

EventData& EventData::Set(std::string_view key, EventValue value) {
  const auto entry = std::ranges::find(entries_, key, &Entry::first);
  if (entry == entries_.end()) {
    entries_.emplace_back(key, std::move(value));
  } else {
    // The entry keeps its old place in the order.
    entry->second = std::move(value);
  }
  return *this;
}

EventData PropertiesOf(const TypedEvent& event) {
  using Key = AnalyticDataHelper;
  const GameDataMgr& round = GameDataMgr::Instance();
  const RoundFacts& facts = Shared<RoundFacts>();

  EventData data;
  // Zero and the empty text mean "not set" in these fields, so an id of 0 can't be reported. A
  // flag adds its property even when the value read is 0.
  if (!event.page.text.empty()) data.Set(Key::Page, event.page.text);
  if (event.songId != 0) data.Set(Key::SongId, event.songId).Set(Key::SongName, SongName(event.songId));
  if (!event.buttonId.empty()) data.Set(Key::ButtonId, event.buttonId);
  if (event.skinId != 0) data.Set(Key::SkinId, event.skinId);
  if (event.gameDuration)
    data.Set(Key::GameDuration, round.gameProcess * AudioMgr::Instance().GetMusicLength());
  // The cast cuts the fraction off: a progress of 0.759 is sent as 75.
  if (event.process) data.Set(Key::Process, static_cast<int>(round.gameProcess * 100));
  if (event.star) data.Set(Key::Star, round.GameStar());
  if (event.crown) data.Set(Key::Crown, facts.endlessLevel());
  if (!event.failReason.empty()) data.Set(Key::FailReason, event.failReason);
  if (event.itemId != 0) data.Set(Key::ItemId, event.itemId);
  if (event.weaponId != 0) data.Set(Key::WeaponId, event.weaponId);
  if (event.catId != 0) data.Set(Key::CatId, event.catId);
  if (event.gameMode) data.Set(Key::GameMode, ModeNumber(facts));
  if (event.pkSum) data.Set(Key::PkSum, PkRounds());
  if (event.winRate) data.Set(Key::WinRate, PkWinRate());
  if (event.pkResult) data.Set(Key::pkResult, facts.isPkWin());
  // The level goes out under `pkmode`, whereas `mode` carries the number from `ModeNumber`.
  if (event.pkLevel != 0) data.Set(Key::PkMode, event.pkLevel);
  if (event.tool != 0) data.Set(Key::tool, event.tool);
  if (event.cost != EventCost::none) data.Set(Key::cost, event.cost == EventCost::coin ? "coin" : "video");
  if (event.albumId != 0) data.Set(Key::albumId, event.albumId);
  return data;
}

}  // namespace lanefall::inline services
