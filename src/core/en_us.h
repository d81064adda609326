#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/clock.h"

// Dates and numbers as the game writes and reads them in records, keys, tables and labels: in the en-US
// forms, whatever the host's locale. A text that does not parse gives nothing, and so counts as absent.
namespace lanefall::inline core::EnUs {

// "12/5/2026"
std::string ShortDate(LocalTime time);
// "3:45:12 PM"
std::string LongTime(LocalTime time);
// "12/5/2026 3:45:12 PM", the form of every stored date.
std::string DateTime(LocalTime time);
// "2026-12-05 15:45:12"
std::string SortableDateTime(LocalTime time);
// "12/05/2026 15:45:12"
std::string InvariantDateTime(LocalTime time);
// Reads any of the five. A date alone is its midnight, and a time alone is today's.
std::optional<LocalTime> ParseDateTime(std::string_view text);

// The shortest text that reads back as the same number: "0.5", "120".
std::string Number(float value);
std::string Number(double value);
// "1,234,567"
std::string Grouped(long long value);
// Digits, with perhaps a sign and blanks around them.
std::optional<int> ParseInt(std::string_view text);
// A finite decimal, which may also have an exponent and ',' between its thousands.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace lanefall::inline core::EnUs
