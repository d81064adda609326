/*
 * Lists the events and pages once and generates from each list both the enum and, in `ToString`,
 * the name that is sent. A new entry thus needs just its line in the list. The numbers are written
 * out, gaps included, so inserting or removing an entry doesn't shift the others. Two entries of
 * one list can't share a number, since the switch in `ToString` would then have the same case
 * twice and not compile.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

// The analytics' vocabulary. A member is sent under its own name, slips included: the reports rely on them.

// clang-format off
#define LANEFALL_EVENTS(X) \
  X(device_active, 0) \
  X(game_start, 1) \
  X(load_ta_success, 2) \
  X(enter_game_success, 3) \
  X(page_show, 4) \
  X(button_click, 5) \
  X(game_play, 6) \
  X(game_finish, 7) \
  X(click_revive, 8) \
  X(click_revive_success, 9) \
  X(song_load_request, 10) \
  X(song_load_success, 11) \
  X(song_load_fail, 12) \
  X(ads_request, 13) \
  X(ads_request_fail, 14) \
  X(ads_request_success, 15) \
  X(ads_show, 16) \
  X(ads_show_success, 17) \
  X(ad_revenue, 20) \
  X(coinunlock_success, 21) \
  X(advunlock_sucess, 22) \
  X(click_equip, 23) \
  X(show_fever, 24) \
  X(adi_isready, 25) \
  X(show_miss, 26) \
  X(get_starreward, 27) \
  X(show_reviveadi, 28) \
  X(show_effectpop, 29) \
  X(click_tryeffect, 30) \
  X(show_pkpage, 35) \
  X(click_pkmatchbtn, 36) \
  X(show_pkmatchpage, 37) \
  X(show_pkingame, 38) \
  X(show_pkresult, 39) \
  X(show_freeskin, 40) \
  X(click_freeskin, 41) \
  X(click_blindboxbtn, 42) \
  X(show_blindboxpage, 43) \
  X(click_blindmusicplay, 44) \
  X(blindbox_complete, 45) \
  X(click_blindboxreward, 46) \
  X(show_blindboxreward, 47) \
  X(click_blindboxrewardbtn, 48) \
  X(get_blindboxreward, 49) \
  X(unlock_tool, 51) \
  X(click_tool, 52) \
  X(show_addtool, 53) \
  X(click_toolcoinbtn, 54) \
  X(click_toolvideobtn, 55) \
  X(addtool_success, 56) \
  X(click_album, 57) \
  X(click_unlockblindmusic, 61) \
  X(max_usertag, 62) \
  X(show_signinpage, 63) \
  X(click_signin_method, 64) \
  X(click_coinblock, 71) \
  X(adv_buttonclick, 72) \
  X(adv_request, 73) \
  X(adv_request_success, 74) \
  X(adv_show, 75) \
  X(adv_show_success, 76) \
  X(adv_show_fail, 77) \
  X(adi_request, 78) \
  X(adi_request_success, 79) \
  X(adi_show, 80) \
  X(adi_should_show, 81) \
  X(adi_ready, 82) \
  X(adi_load_success, 83) \
  X(adv_should_show, 84) \
  X(adv_ready, 85) \
  X(adv_load_success, 86) \
  X(adv_supply_success, 87) \
  X(adv_reward_success, 88) \
  X(adv_reward_fail, 89) \
  X(adi_show_success, 90) \
  X(ruissue_info, 91) \
  X(aws_request, 92) \
  X(aws_request_result, 93) \
  X(shushuinitial_start, 94) \
  X(shushuinitial_finish, 95) \
  X(fbinitial_start, 96) \
  X(fbinitial_finish, 97) \
  X(maxinitial_start, 98) \
  X(maxinitial_finish, 99) \
  X(afinitial_start, 100) \
  X(afinitial_finish, 101)

// Each line but the last must end in a backslash. A `//` comment inside the list would swallow all
// the entries after it, because the lines are joined before comments are removed.
#define LANEFALL_PAGES(X) \
  X(search, 0) \
  X(shop, 1) \
  X(main, 2) \
  X(coin, 3) \
  X(pk, 4) \
  X(setting, 5) \
  X(prepare, 6) \
  X(ingame, 7) \
  X(revive, 8) \
  X(result, 9) \
  X(freeskin, 10) \
  X(rate, 11) \
  X(insuffcient, 12) \
  X(guide, 13) \
  X(freeweapon, 14) \
  X(freecat, 15) \
  X(recommend, 16) \
  X(diy, 18) \
  X(adi_page, 19) \
  X(free, 20) \
  X(addHp, 21) \
  X(pkresult, 22) \
  X(show_freeplay, 23)
// clang-format on

namespace lanefall::inline services {

// Turns `X(search, 0)` into `search = 0,`. The macro is dropped again below, but the two lists
// stay defined, since the definitions of `ToString` expand them too.
#define LANEFALL_MEMBER(name, value) name = value,
enum class Event_DataType { LANEFALL_EVENTS(LANEFALL_MEMBER) };
// The screen that an event comes from.
enum class Event_DataPage { LANEFALL_PAGES(LANEFALL_MEMBER) };
#undef LANEFALL_MEMBER

std::string ToString(Event_DataType type);
std::string ToString(Event_DataPage page);

// An event's page: one of `Event_DataPage`, or a word of the sender's own.
struct PageName {
  // An empty text means no page: `PropertiesOf` then leaves the property out, and
  // `AdAnalticData::ContainsData` is false.
  PageName() = default;
  PageName(Event_DataPage page) : text(ToString(page)) {}
  // The constructors are implicit, so a call can pass a page or a word directly. This one lets a
  // literal convert in a single step, which going through `std::string` would not. The pointer
  // must not be null.
  PageName(const char* word) : text(word) {}
  PageName(std::string word) : text(std::move(word)) {}

  std::string text;
};

}  // namespace lanefall::inline services
