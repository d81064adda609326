#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/bake_error.h"

namespace lanefall::bake {

// The pieces of a text between the separators, less the empty ones.
std::vector<std::string> Words(std::string_view text, char separator);

// Throws a fault of that line when the text is anything else.
int WholeNumber(std::string_view text, const std::filesystem::path& file, int line);

// A row of a sheet whose first line names the columns.
struct Record {
  std::filesystem::path file;
  int line = 0;
  std::map<std::string, std::string> cells;

  // An empty cell is an empty text, or 0.
  const std::string& Text(const std::string& column) const;
  int Number(const std::string& column) const;

  // What `word` stands for.
  template <typename Value>
  Value Meaning(const std::string& word, const std::map<std::string, Value>& meanings) const {
    const auto found = meanings.find(word);
    if (found == meanings.end()) throw Fault(fmt::format("\"{}\" means nothing here", word));
    return found->second;
  }

  BakeError Fault(std::string_view message) const { return {file, line, message}; }
};

std::vector<Record> ReadRecords(const std::filesystem::path& file);

}  // namespace lanefall::bake
