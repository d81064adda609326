/*
 * Turns the texts of the version files into structs and back, and settles which names may serve as
 * paths. Both `Parse` functions go the same way: `Lines` drops blank lines, `Cut` splits a line
 * into fields, `ReadNumber` reads the numbers and `Admit` judges the name. The pieces in between
 * are views into the caller's text and become strings only when a line is stored. A refused name
 * costs a group index one line, but costs a file list the whole list.
 */
#include "resources/version/version_text.h"

#include <charconv>
#include <set>

#include "engine/base/log.h"
#include "engine/storage/digest.h"
#include "engine/storage/files.h"

namespace lanefall::inline resources {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kVer = "Ver:";
constexpr std::string_view kFileCount = "|FileCount:";

// `separators` is a set of characters, not one string. Empty pieces are kept so that fields hold
// their positions: "a||b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string_view> Cut(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const size_t end = text.find_first_of(separators);
    pieces.push_back(text.substr(0, end));
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> Lines(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Either character ends a line, so "\r\n" leaves an empty piece between the two, which goes out
  // with the blank lines.
  std::vector<std::string_view> lines = Cut(text, "\r\n");
  std::erase(lines, "");
  return lines;
}

bool ReadNumber(std::string_view text, int& number) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  // `from_chars` skips no spaces and stops at the first character that is not a digit, so the end
  // must be checked as well: "12x" fails, as do an empty field and a number too large for an int.
  // After a failure `number` may still have been changed, as "12x" leaves 12 in it.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

bool ReadListHeader(std::string_view line, FileList& list) {
  const size_t count = line.find(kFileCount);
  // The caller has seen that the line starts with "Ver:", so `count` is at least 4 and the
  // subtraction cannot wrap. In "Ver:3|FileCount:12" it is 5, which leaves "3" for the version and
  // "12" for the count.
  return count != line.npos && ReadNumber(line.substr(kVer.size(), count - kVer.size()), list.ver) &&
         ReadNumber(line.substr(count + kFileCount.size()), list.fileCount);
}

bool Admit(std::string_view name) {
  if (IsFileName(name)) return true;
  LogWarning("(ver) refused the name {}", name);
  return false;
}

// No two names of a list lead to one file, and none to the folder of another.
bool AreDistinctFiles(const std::vector<FileList::Line>& lines) {
  std::set<std::string_view> names;
  for (const FileList::Line& line : lines) {
    if (!names.insert(line.name).second) return false;
  }
  // This needs the full set of names, since a folder's name may come later in the list than a file
  // below it. For "a/b/c.png" it looks up "a" and then "a/b".
  for (const std::string_view name : names) {
    for (size_t slash = name.find('/'); slash != name.npos; slash = name.find('/', slash + 1)) {
      if (names.contains(name.substr(0, slash))) return false;
    }
  }
  return true;
}

}  // namespace

bool IsFileName(std::string_view name) {
  // A download is kept beside its file under this suffix until it is whole.
  constexpr std::string_view kTempSuffix = ".temp";
  if (!IsSafeRelativePath(name) || name.ends_with(kTempSuffix)) return false;
  // Names are compared as text elsewhere, so one file must have one spelling. "a//b" and "./a"
  // would lead to the same places as "a/b" and "a". An empty name falls here too, as its single
  // piece is empty.
  for (const std::string_view part : Cut(name, "/")) {
    if (part.empty() || part == ".") return false;
  }
  return true;
}

bool IsFolderOf(std::string_view folder, std::string_view name) {
  // The size test comes first because it keeps the index in range. "img" is a folder of
  // "img/a.png", but not of "img2/a.png" nor of itself.
  return name.size() > folder.size() && name.starts_with(folder) && name[folder.size()] == '/';
}

std::string FileHash(std::string_view bytes) { return ToBase64(Sha1(bytes)); }

std::string GroupFileName(std::string_view group) { return fmt::format("{}.ver.txt", group); }

std::string ServedListName(std::string_view group) { return fmt::format("{}.served.txt", group); }

std::optional<GroupIndex> GroupIndex::Parse(std::string_view text) {
  GroupIndex index;
  // Every index is written with its version. Without one, an empty answer would pass for a server at
  // version 0 that lists nothing.
  bool versioned = false;
  for (const std::string_view line : Lines(text)) {
    if (line.starts_with(kVer)) {
      if (!ReadNumber(line.substr(kVer.size()), index.ver)) return std::nullopt;
      versioned = true;
      continue;
    }
    const auto fields = Cut(line, "|");
    int count = 0;
    // The number of fields is tested before the third is read. Further fields are passed over.
    if (fields.size() < 3 || !ReadNumber(fields[2], count)) return std::nullopt;
    if (Admit(fields[0])) index.lines.push_back({std::string(fields[0]), std::string(fields[1]), count});
  }
  return versioned ? std::optional(index) : std::nullopt;
}

std::string GroupIndex::ToText() const {
  std::string text = fmt::format("{}{}\n", kVer, ver);
  for (const Line& line : lines) text += fmt::format("{}|{}|{}\n", line.group, line.hash, line.fileCount);
  return text;
}

// A text without a header still parses, with version and count 0, and an empty one gives an empty
// list. The header's count is not compared with the number of lines.
std::optional<FileList> FileList::Parse(std::string_view text, Format format) {
  const bool cached = format == Format::Cached;
  FileList list;
  for (const std::string_view line : Lines(text)) {
    if (line.starts_with(kVer)) {
      if (!ReadListHeader(line, list)) return std::nullopt;
      continue;
    }
    // In a cached list '@' is an ordinary character and may be part of a name.
    const auto fields = Cut(line, cached ? "|" : "|@");
    int size = 0;
    int flags = 0;
    if (fields.size() < (cached ? 4 : 3) || !ReadNumber(fields[2], size) || size < 0) return std::nullopt;
    if (cached && !ReadNumber(fields[3], flags)) return std::nullopt;
    if (!Admit(fields[0])) return std::nullopt;
    Line& read = list.lines.emplace_back(Line{std::string(fields[0]), std::string(fields[1]), size, flags});
    // Without them the held copy only goes unchecked.
    int heldSize = 0;
    if (cached && fields.size() >= 6 && !fields[4].empty() && ReadNumber(fields[5], heldSize) &&
        heldSize >= 0) {
      read.heldHash = fields[4];
      read.heldSize = heldSize;
    }
  }
  if (!AreDistinctFiles(list.lines)) {
    LogWarning("(ver) a list names one file twice, or a file where a folder stands");
    return std::nullopt;
  }
  return list;
}

std::string FileList::ToText(Format format) const {
  std::string text = fmt::format("{}{}{}{}\n", kVer, ver, kFileCount, fileCount);
  for (const Line& line : lines) {
    text += fmt::format("{}|{}|{}", line.name, line.hash, line.size);
    if (format == Format::Cached) text += fmt::format("|{}", line.flags);
    // `Parse` ignores an empty held hash, so the pair is written only when there is one. A full
    // line reads name, hash, size, flags, held hash, held size.
    if (format == Format::Cached && !line.heldHash.empty()) {
      text += fmt::format("|{}|{}", line.heldHash, line.heldSize);
    }
    text += "\n";
  }
  return text;
}

}  // namespace lanefall::inline resources
