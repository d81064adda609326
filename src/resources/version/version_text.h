#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The texts of the version files. Each has a header, "Ver:3", and lines of fields between '|'. Readers pass
// over a byte-order mark and blank lines. They give nothing for a text with a bad number, a negative size or
// too few fields, and for a list of files that names one that is no file of its own (`IsFileName`), one
// twice, or one where the folder of another stands. A group index leaves out a group of such a name.
namespace lanefall::inline resources {

// Whether a name of a list leads to a file of its own below the version cache's folder, as the file system
// sees it: safe (`IsSafeRelativePath`), with no empty or "." part and not ending as a download in progress.
bool IsFileName(std::string_view name);
// Whether `folder` is a folder on the way to `name`.
bool IsFolderOf(std::string_view folder, std::string_view name);

// Base64 of the SHA-1 digest.
std::string FileHash(std::string_view bytes);

// The name of a group's version file, and that of the server's list of the group as the version cache keeps
// it.
std::string GroupFileName(std::string_view group);
std::string ServedListName(std::string_view group);

// The list of all groups.
struct GroupIndex {
  struct Line {
    std::string group;
    std::string hash;
    int fileCount = 0;
  };

  static std::optional<GroupIndex> Parse(std::string_view text);
  std::string ToText() const;

  int ver = 0;
  std::vector<Line> lines;
};

// The list of a group's files.
struct FileList {
  enum class Format {
    Published,  // in the package and on the server: three fields, which '@' also separates
    Cached,     // in the version cache: the flags follow
  };

  struct Line {
    std::string name;
    std::string hash;
    int size = 0;
    int flags = 0;
    // In the version cache, after the flags and only while a newer copy is due: the hash and size of the
    // downloaded copy that the device holds meanwhile. A reader that does not know them passes over them.
    std::string heldHash;
    int heldSize = 0;
  };

  static std::optional<FileList> Parse(std::string_view text, Format format);
  std::string ToText(Format format) const;

  int ver = 0;
  int fileCount = 0;
  std::vector<Line> lines;
};

}  // namespace lanefall::inline resources
