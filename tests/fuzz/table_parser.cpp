// The table parser, on any text: it gives every row or none, and never fails otherwise.
#include <algorithm>

#include "core/tables/global_data.h"
#include "core/tables/note_data.h"
#include "core/tables/skin_data.h"
#include "core/tables/song_data.h"
#include "core/util/strings.h"
#include "engine/base/registry.h"
#include "fuzz/fuzz_target.h"

using namespace lanefall;

namespace {

// Counts the lines that are not empty. A "\r\n" becomes two breaks with an empty piece between
// them, which is taken off again: "a\r\nb" gives 3 − 1 = 2.
std::size_t CountLines(std::string_view text) {
  const auto lines = Strings::Split(Strings::ReplaceAll(std::string(text), "\r", "\n"), '\n');
  return lines.size() - std::ranges::count(lines, "");
}

template <class Row>
void Parse(std::string_view text) {
  if (const auto rows = TableParser::ParseValue<Row>(text)) {
    // The 2 stands for the two heading lines. Refusing the text is allowed, but dropping or
    // inventing a row is not.
    fuzz::Require(rows->size() + 2 == CountLines(text), "a table that is read gives one row a data line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so that one registry serves all the runs in the process.
  static const Registry registry;
  const std::string_view text = fuzz::TextOf(data, size);
  Parse<SongData>(text);
  Parse<NoteData>(text);
  Parse<SkinData>(text);
  Parse<GlobalData>(text);
  return 0;
}
