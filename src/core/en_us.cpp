/*
 * Writes and reads dates, times and numbers in fixed US-style forms, whatever the locale of the
 * machine, so that stored text reads back the same everywhere. The parsers return nothing for
 * malformed input instead of throwing or guessing. Date parsing goes from ParseDateTime through
 * ParseTriple down to ParseInt, and whole and decimal numbers share ParseWhole, so a change there
 * reaches all of them.
 */
#include "core/en_us.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/time/calendar.h"
#include "core/util/strings.h"

namespace lanefall::inline core::EnUs {
namespace {

using namespace std::chrono;

// floor rounds towards the past, so a time before 1970 still falls on its own day; a plain cast
// would round towards zero and give the next one.
year_month_day DateOf(LocalTime time) { return year_month_day(floor<days>(time)); }
hh_mm_ss<seconds> TimeOf(LocalTime time) { return hh_mm_ss(floor<seconds>(time - MidnightOf(time))); }

// Three numbers of at most four digits with `separator` between them.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, char separator) {
  const std::vector<std::string> parts = Strings::Split(text, separator);
  std::array<int, 3> numbers;
  if (parts.size() != numbers.size()) return {};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // ParseInt trims blanks, which is what lets the last part of "2:05:09 PM" through: it arrives
    // here as "09 ".
    const std::optional<int> number = ParseInt(parts[i]);
    if (!number || *number < 0 || *number > 9999) return {};
    numbers[i] = *number;
  }
  return numbers;
}

std::optional<LocalTime> MakeDate(int y, int m, int d) {
  const year_month_day date = year(y) / m / d;
  // The ranges are tested on the ints because month and day may keep only the low eight bits, so
  // that 257 could pass for 1. ok() then rejects zero and dates such as February 30.
  if (m > 12 || d > 31 || !date.ok()) return {};
  return local_days(date);
}

std::optional<LocalTime> ParseDate(std::string_view text) {
  // Slashes mean month first and dashes mean year first: "3/4/2024" and "2024-3-4" are both March
  // 4.
  if (const auto mdy = ParseTriple(text, '/')) return MakeDate((*mdy)[2], (*mdy)[0], (*mdy)[1]);
  if (const auto ymd = ParseTriple(text, '-')) return MakeDate((*ymd)[0], (*ymd)[1], (*ymd)[2]);
  return {};
}

std::optional<seconds> ParseTimeOfDay(std::string_view text) {
  const bool afternoon = text.ends_with("PM");
  const bool twelveHour = afternoon || text.ends_with("AM");
  if (twelveHour) text.remove_suffix(2);
  const auto parts = ParseTriple(text, ':');
  if (!parts) return {};
  const auto [h, m, s] = *parts;
  if (h > (twelveHour ? 12 : 23) || m > 59 || s > 59) return {};
  // h % 12 turns hour 12 into 0 before the afternoon's 12 is added: 12 AM gives 0, 12 PM gives 12
  // and 1 PM gives 13.
  return hours(twelveHour ? h % 12 + (afternoon ? 12 : 0) : h) + minutes(m) + seconds(s);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = Strings::Trim(text);
  // from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and therefore
  // fails, instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Stopping before the end means trailing text, as in "12x". Empty text and values too large for
  // the type set ec.
  if (result.ec != std::errc() || result.ptr != end) return {};
  return value;
}

template <class Number>
std::optional<Number> ParseDecimal(std::string_view text) {
  // Thousands separators stand among the digits before the point; any other comma fails the parse.
  std::string plain;
  bool inWholePart = true;
  for (const char c : text) {
    if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
    const bool afterDigit = !plain.empty() && plain.back() >= '0' && plain.back() <= '9';
    // Drops a comma that follows a digit of the whole part, without checking the groups: "1,234.5"
    // gives 1234.5 and "12,3" gives 123. In ",5" or "1.2,3" the comma stays and the parse fails.
    if (c != ',' || !inWholePart || !afterDigit) plain += c;
  }
  const std::optional<Number> value = ParseWhole<Number>(plain);
  // from_chars reads "inf" and "nan" as numbers; they are refused here.
  if (!value || !std::isfinite(*value)) return {};
  return value;
}

}  // namespace

std::string ShortDate(LocalTime time) {
  const year_month_day date = DateOf(time);
  return fmt::format("{}/{}/{}", unsigned(date.month()), unsigned(date.day()), int(date.year()));
}

std::string LongTime(LocalTime time) {
  const auto clock = TimeOf(time);
  // make12 shows midnight and noon both as 12, so 00:05:09 becomes "12:05:09 AM" and 13:05:09
  // becomes "1:05:09 PM".
  return fmt::format("{}:{:02}:{:02} {}", make12(clock.hours()).count(), clock.minutes().count(),
                     clock.seconds().count(), is_am(clock.hours()) ? "AM" : "PM");
}

std::string DateTime(LocalTime time) { return ShortDate(time) + ' ' + LongTime(time); }

std::string SortableDateTime(LocalTime time) {
  const year_month_day date = DateOf(time);
  const auto clock = TimeOf(time);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

std::string InvariantDateTime(LocalTime time) {
  const year_month_day date = DateOf(time);
  const auto clock = TimeOf(time);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                     int(date.year()), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

std::optional<LocalTime> ParseDateTime(std::string_view text) {
  text = Strings::Trim(text);
  // A time alone means that time today, so the result depends on the day of the call.
  if (const auto time = ParseTimeOfDay(text)) return MidnightOf(LocalNow()) + *time;

  const std::size_t blank = text.find(' ');
  const auto date = ParseDate(text.substr(0, blank));
  // Without a blank the whole text was the date, and the result is its midnight.
  if (!date || blank == std::string_view::npos) return date;
  const auto time = ParseTimeOfDay(text.substr(blank + 1));
  if (!time) return {};
  return *date + *time;
}

std::string Number(float value) { return fmt::format("{}", value); }
std::string Number(double value) { return fmt::format("{}", value); }
std::string Grouped(long long value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so inserted commas don't shift the places still to come: 1234567 becomes
  // 1234,567 and then 1,234,567. Stopping at firstDigit keeps -123 from becoming -,123.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseDecimal<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseDecimal<float>(text); }

}  // namespace lanefall::inline core::EnUs
