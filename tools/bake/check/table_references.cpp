/*
 * Checks that the names in the content's sheets lead to something that exists. LinksOf lists which
 * columns of which sheet name which kind of thing, each kind being a Target with a test of its
 * own. CheckLink then walks a sheet's rows, splits each cell into names and puts every name to the
 * test. A missing one is reported through Bake::Fail, which goes on, so one run shows them all.
 */
#include "bake/check/table_references.h"

#include <algorithm>
#include <sstream>

#include "bake/check/package_view.h"
#include "bake/text/sheet.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "resources/resource_manager.h"

namespace lanefall::bake {
namespace {

namespace fs = std::filesystem;

// Something that a cell may name.
struct Target {
  // Completes the message "there is no ...".
  std::string what;
  std::function<bool(const std::string& name)> exists;
};

// `columns` has blanks between its names.
struct Link {
  std::string_view source;
  std::string_view columns;
  Target target;
};

Target SpriteOf(std::string atlas) {
  return {"sprite of " + atlas, [atlas](const std::string& name) {
            return Shared<SpriteLibrary>().Find(atlas + "/" + name) != nullptr;
          }};
}

// Only the path is worked out here. The sheet is read again for each name that is asked about, and
// a row is known by its first cell.
Target RowOf(const Bake& bake, std::string table) {
  return {"row of " + table, [file = bake.Content() / "tables" / (table + ".tsv")](const std::string& key) {
            return std::ranges::any_of(ReadSheet(file),
                                       [&](const SheetLine& line) { return line.cells[0] == key; });
          }};
}

// The targets refer to `bake` and `package` instead of copying them, so the links must not outlive
// either. A column may stand in several links and must then pass each: SlideTouchRes of BlockData
// has to be both a sprite and a texture.
std::vector<Link> LinksOf(const Bake& bake, const PackageView& package) {
  const Target text{"text key", [&](const std::string& key) { return package.Has("text key", key); }};
  const Target effect{"effect",
                      [&](const std::string& name) { return package.Has("template", "Effect/" + name); }};
  const Target texture{
      "texture", [](const std::string& name) { return ResourceManager::Instance().Has(ResType::tex, name); }};
  const Target songImage = SpriteOf("SongImage");
  // A cover is either a ready sprite or a drawing among the sources, so one of the two is enough.
  const Target cover{"cover", [&bake, songImage](const std::string& id) {
                       return songImage.exists(id) || fs::exists(bake.Content() / "covers" / (id + ".svg"));
                     }};
  // Both pictures are needed: album "3" asks for "album3" and "album3_wide".
  const Target albumPictures{"pair of pictures for album", [songImage](const std::string& id) {
                               return songImage.exists("album" + id) &&
                                      songImage.exists("album" + id + "_wide");
                             }};
  return {
      {"tables/SkinData.tsv", "BgId", RowOf(bake, "ChangeData")},
      {"tables/SkinData.tsv", "ClickEffectId", RowOf(bake, "ClickEffectData")},
      {"tables/SkinData.tsv", "SkinName", text},
      {"tables/SkinData.tsv", "IconImage", SpriteOf("SkinImage")},
      {"tables/ClickEffectData.tsv", "ClickEffectId PressEffect", effect},
      {"tables/ChangeData.tsv", "DefaultBGRes", texture},
      {"tables/ChangeData.tsv", "BlockId", RowOf(bake, "BlockData")},
      {"tables/ChangeData.tsv", "EffectColorId", RowOf(bake, "EffectData")},
      {"tables/ChangeData.tsv", "BGEffectRes PrepareEffectRes PressEffect SlideEffect", effect},
      {"tables/BlockData.tsv",
       "ClickRes ClickEffectRes ClickMaskRes AniRes MidRes HeadRes HeadFinishRes BlockFlag1Res BlockFlag2Res "
       "PressRes SlideRes PressTouchRes SlideTouchRes PushRes LineEffectRes SlideLineEffectRes DotEffectRes "
       "SlideDotEffectRes PointListRes",
       SpriteOf("PlayingSprite")},
      {"tables/BlockData.tsv", "SlideTouchRes", texture},
      {"tables/MainUIData.tsv", "MainImageRes TagImageRes", SpriteOf("MainUIBG")},
      {"tables/PropData.tsv", "PropRes", SpriteOf("PlayingSprite")},
      {"tables/PropData.tsv", "PropName PropDescription PropGuide", text},
      {"tables/PropUnlockData.tsv", "Reward", RowOf(bake, "PropData")},
      {"tables/GuideTipData.tsv", "GuideRes", texture},
      {"tables/GuideTipData.tsv", "TipKey", text},
      {"tables/GuideTipData_ip.tsv", "GuideRes", texture},
      {"tables/GuideTipData_ip.tsv", "TipKey", text},
      {"tables/TipData.tsv", "TipsKey", text},
      {"songs/catalogue.tsv", "Id", cover},
      {"songs/albums.tsv", "Id", albumPictures},
  };
}

// A cell lists its names with ',' or '/' between them; "0" stands for none.
std::vector<std::string> NamesIn(std::string cell) {
  // With one separator left, a single getline loop splits the cell: "4/0,7" becomes "4,0,7" and
  // gives "4" and "7".
  std::ranges::replace(cell, '/', ',');
  std::istringstream list(cell);
  std::vector<std::string> names;
  for (std::string name; std::getline(list, name, ',');) {
    if (!name.empty() && name != "0") names.push_back(name);
  }
  return names;
}

void CheckLink(Bake& bake, const Link& link) {
  const fs::path file = bake.Content() / link.source;
  const std::vector<SheetLine> lines = ReadSheet(file);
  // A table has a line of titles above its field names.
  const size_t namesLine = link.source.starts_with("tables/") ? 1 : 0;
  // `at` throws on a sheet that ends before its field names. Past this line there are at least
  // namesLine + 1 lines, which the subspan below relies on.
  const std::vector<std::string>& fields = lines.at(namesLine).cells;

  for (const std::string_view column : SplitWords(link.columns)) {
    const auto field = std::ranges::find(fields, column);
    // A column that this sheet does not have is passed over without a fault.
    if (field == fields.end()) continue;
    const size_t cell = field - fields.begin();
    // For a table the rows start at the third line, after titles and field names; for a song sheet
    // at the second.
    for (const SheetLine& line : std::span(lines).subspan(namesLine + 1)) {
      // A row may end before this column. It then counts as an empty cell, which names nothing.
      for (const std::string& name : NamesIn(cell < line.cells.size() ? line.cells[cell] : "")) {
        if (link.target.exists(name)) continue;
        bake.Fail(BakeError(file, line.number,
                            fmt::format("{}: there is no {} \"{}\"", column, link.target.what, name)));
      }
    }
  }
}

}  // namespace

void CheckTableReferences(Bake& bake) {
  // One view serves all links, and is declared first so that it lives as long as their tests.
  const PackageView package(bake);
  for (const Link& link : LinksOf(bake, package)) CheckLink(bake, link);
}

}  // namespace lanefall::bake
