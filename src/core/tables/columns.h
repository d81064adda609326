#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lanefall::inline core {

// The fields of one row object, by column name. A row class lists them once, and the parser does the rest:
//
//   void TipData::Describe(Columns& columns) { columns.Add("Id", Id).Add("TipsKey", TipsKey); }
//
// A later column hides an earlier one of the same name, as a derived class's field hides its base's.
class Columns {
 public:
  struct Member {
    std::string_view name;
    int value;
  };
  // How an enumeration is spelled in cells. Its underlying type must be int.
  struct Enumeration {
    std::string_view name;
    std::vector<Member> members;
  };

  struct Column {
    std::string_view name;
    // As error messages give it.
    std::string_view typeName;
    void* field;
    // Stores a cell in the field; false if the cell is not of the field's type.
    bool (*read)(const Column& column, std::string_view cell);
    const Enumeration* enumeration = nullptr;
  };

  Columns& Add(std::string_view name, int& field);
  Columns& Add(std::string_view name, std::uint8_t& field);
  Columns& Add(std::string_view name, float& field);
  Columns& Add(std::string_view name, double& field);
  Columns& Add(std::string_view name, std::string& field);
  Columns& Add(std::string_view name, std::vector<int>& field);
  // The format has no way to write these two, so their cells must be empty.
  Columns& Add(std::string_view name, bool& field);
  Columns& Add(std::string_view name, std::vector<float>& field);

  template <class Enum>
  Columns& Add(std::string_view name, Enum& field, const Enumeration& enumeration) {
    static_assert(std::is_same_v<std::underlying_type_t<Enum>, int>);
    return AddEnumeration(name, &field, enumeration);
  }

  const std::vector<Column>& All() const { return all_; }
  void Clear() { all_.clear(); }

 private:
  Columns& AddEnumeration(std::string_view name, void* field, const Enumeration& enumeration);
  Columns& Add(Column column);

  std::vector<Column> all_;
};

}  // namespace lanefall::inline core
