/*
 * Turns the text cells of a table into typed fields of a row. Each Add overload pairs a field's
 * address with the reader for its type, and the parser later calls that reader through
 * Column::read. A reader that cannot take a cell returns false and leaves the field as it was. The
 * list holds bare pointers and string views, so the row must stay in place and the names must live
 * while the columns are in use.
 */
#include "core/tables/columns.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/en_us.h"
#include "core/util/strings.h"

namespace lanefall::inline core {
namespace {

// An integer, or a decimal that is whole but for rounding, as spreadsheets write them.
std::optional<int> ReadInt(std::string_view cell) {
  if (const auto integer = EnUs::ParseInt(cell)) return integer;
  const auto decimal = EnUs::ParseDouble(cell);
  // Magnitudes above the largest int are turned away before the cast, which is undefined for them.
  if (!decimal || std::abs(*decimal) > std::numeric_limits<int>::max()) return {};
  const int whole = static_cast<int>(*decimal);
  // The tolerance grows with the number: 3.000001 is off by 0.000001, under the allowed 0.000003,
  // and reads as 3, while 3.5 is refused. The tiny floor is for "0.0", where the relative part is
  // 0 and the >= below would refuse an exact match.
  const double tolerance =
      std::max<double>(1e-6 * std::abs(*decimal), 8 * std::numeric_limits<float>::denorm_min());
  if (std::abs(*decimal - whole) >= tolerance) return {};
  return whole;
}

std::optional<std::uint8_t> ReadByte(std::string_view cell) {
  const auto integer = EnUs::ParseInt(cell);
  if (!integer || *integer < 0 || *integer > 255) return {};
  return static_cast<std::uint8_t>(*integer);
}

std::optional<std::vector<int>> ReadIntList(std::string_view cell) {
  std::vector<int> list;
  for (const std::string& part : Strings::Split(cell, ',')) {
    const auto integer = EnUs::ParseInt(part);
    if (!integer) return {};
    list.push_back(*integer);
  }
  return list;
}

// Takes off a spreadsheet's quoting.
std::optional<std::string> ReadText(std::string_view cell) {
  // Doubled quotes shrink first, then the outer pair goes: "say ""hi""" becomes "say "hi"" and
  // then say "hi".
  std::string text = Strings::ReplaceAll(std::string(cell), "\"\"", "\"");
  if (text.size() >= 3 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

// The field is untyped here, so the type that Read yields must be exactly the type of the field
// given to Add.
template <auto Read>
bool Store(const Columns::Column& column, std::string_view cell) {
  auto value = Read(cell);
  if (value) *static_cast<typename decltype(value)::value_type*>(column.field) = std::move(*value);
  return value.has_value();
}

bool StoreEnumeration(const Columns::Column& column, std::string_view cell) {
  // A number is taken without a check against the members, which lets the song table's unlock
  // types 4 to 6 through. A cell that matches a member's name takes that member's value instead.
  std::optional<int> value = EnUs::ParseInt(cell);
  for (const Columns::Member& member : column.enumeration->members) {
    if (member.name == cell) value = member.value;
  }
  // The enum's own type is unknown here; copying the bytes of an int relies on the assertion in
  // the Add template.
  if (value) std::memcpy(column.field, &*value, sizeof(int));
  return value.has_value();
}

bool Refuse(const Columns::Column&, std::string_view) { return false; }

}  // namespace

Columns& Columns::Add(std::string_view name, int& field) {
  return Add({name, "Int32", &field, Store<ReadInt>});
}
Columns& Columns::Add(std::string_view name, std::uint8_t& field) {
  return Add({name, "Byte", &field, Store<ReadByte>});
}
Columns& Columns::Add(std::string_view name, float& field) {
  return Add({name, "Single", &field, Store<EnUs::ParseFloat>});
}
Columns& Columns::Add(std::string_view name, double& field) {
  return Add({name, "Double", &field, Store<EnUs::ParseDouble>});
}
Columns& Columns::Add(std::string_view name, std::string& field) {
  return Add({name, "String", &field, Store<ReadText>});
}
Columns& Columns::Add(std::string_view name, std::vector<int>& field) {
  return Add({name, "Int32[]", &field, Store<ReadIntList>});
}
Columns& Columns::Add(std::string_view name, bool& field) { return Add({name, "Boolean", &field, Refuse}); }
Columns& Columns::Add(std::string_view name, std::vector<float>& field) {
  return Add({name, "Single[]", &field, Refuse});
}

Columns& Columns::AddEnumeration(std::string_view name, void* field, const Enumeration& enumeration) {
  // Only the address of the enumeration is kept, so it must outlive the columns, as a
  // namespace-level constant does.
  return Add({name, enumeration.name, field, StoreEnumeration, &enumeration});
}

Columns& Columns::Add(Column column) {
  all_.push_back(column);
  return *this;
}

}  // namespace lanefall::inline core
