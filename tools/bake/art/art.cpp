/*
 * Turns the art sources into one list of jobs and has the bake run them. A job describes its scale
 * and source files in a recipe and asks for the encoded files under it; the drawing itself sits in
 * the function handed to Cached. The results then go to the archive of an atlas, the archive of
 * backgrounds or the images of the server. The jobs share nothing but the Bake object.
 */
#include "bake/art/art.h"

#include <algorithm>
#include <set>

#include "bake/art/atlas_packer.h"
#include "bake/art/icons.h"
#include "bake/art/rasterize.h"

namespace lanefall::bake {
namespace {

namespace fs = std::filesystem;

// Goes into every recipe here. Raise it when the drawing or encoding code changes, because the
// sources and the scale alone would still give the same recipe.
constexpr int kVersion = 1;
constexpr int kJpegQuality = 92;
constexpr float kCoverScale = 1;
// In pixels per canvas unit: a background 1920 units wide is drawn 1440 pixels wide.
constexpr float kBackgroundScale = 0.75f;

// Large, soft pictures are kept coarser than the canvas, to spare memory and loading time.
float ScaleOfAtlas(std::string_view name) {
  if (name == "MainUIBG") return 0.5f;
  if (name == "PlayingSprite" || name == "SongImage" || name == "SkinImage") return 0.75f;
  return 1;
}

fs::path SharedDefinitions(const Bake& bake) { return bake.Content() / "art" / "shared.svg"; }

// The shared definitions count as a source of each picture, so an edit to them changes the recipes
// of all the art.
Recipe RecipeOf(const Bake& bake, const std::vector<fs::path>& sources, float scale) {
  Recipe recipe("art", kVersion);
  recipe.Add(std::to_string(scale)).AddFile(SharedDefinitions(bake));
  for (const fs::path& source : sources) recipe.AddFile(source);
  return recipe;
}

Files DrawAtlas(const Bake& bake, const std::vector<fs::path>& sources, float scale) {
  std::vector<Drawing> sprites;
  for (const fs::path& source : sources) {
    // Icons and SVG pictures end up on the same page. Whatever does not end in .txt is read as
    // SVG.
    std::ranges::move(
        source.extension() == ".txt" ? ReadIcons(source) : ReadDrawings(source, SharedDefinitions(bake)),
        std::back_inserter(sprites));
  }
  const PackedAtlas atlas = PackAtlas(sprites, scale);
  return {{std::string(Atlas::kPageFile), atlas.page.EncodePng()},
          {std::string(Atlas::kIndexFile), atlas.index.ToText()}};
}

void BakeAtlas(Bake& bake, const std::string& name) {
  const std::vector<fs::path> sources = bake.Sources("art/" + name);
  const float scale = ScaleOfAtlas(name);
  const Files files = bake.Cached("atlas " + name, RecipeOf(bake, sources, scale),
                                  [&] { return DrawAtlas(bake, sources, scale); });
  for (const auto& [file, bytes] : files) bake.Out().AddToArchive(name, file, bytes);
}

std::set<std::string> AtlasNames(const Bake& bake) {
  std::set<std::string> names;
  for (const fs::path& source : bake.Sources("art")) {
    // "PlayingSprite/a.svg" gives "PlayingSprite". A file straight in art/, such as shared.svg,
    // has no parent here and belongs to no atlas.
    const fs::path below = source.lexically_relative(bake.Content() / "art");
    if (below.has_parent_path()) names.insert(*below.begin());
  }
  return names;
}

// Each picture of a source as a file of its own: a JPEG, or a PNG where something must show through.
Files LoosePictures(Bake& bake, const fs::path& source, float scale) {
  return bake.Cached(source.string(), RecipeOf(bake, {source}, scale), [&] {
    Files files;
    for (const Drawing& drawing : ReadDrawings(source, SharedDefinitions(bake))) {
      const Picture picture = Rasterize(drawing, scale);
      // JPEG has no alpha, so a single pixel below 255 is enough to make the picture a PNG.
      if (std::ranges::all_of(picture.Pixels(), [](Pixel pixel) { return pixel.a == 255; })) {
        files[drawing.name + ".jpg"] = picture.EncodeJpeg(kJpegQuality);
      } else {
        files[drawing.name + ".png"] = picture.EncodePng();
      }
    }
    return files;
  });
}

void BakeCovers(Bake& bake, const fs::path& source) {
  for (const auto& [file, bytes] : LoosePictures(bake, source, kCoverScale)) {
    // LoosePictures chose the ending by the pixels, so anything but .jpg means that some pixel is
    // not opaque.
    if (!file.ends_with(".jpg")) throw BakeError(source, "a cover must fill its whole square");
    bake.Out().AddToGroup(Group::kResources, "Images/" + file, bytes, Shipping::kServerOnly);
  }
}

void BakeBackgrounds(Bake& bake, const fs::path& source) {
  for (const auto& [file, bytes] : LoosePictures(bake, source, kBackgroundScale)) {
    bake.Out().AddToArchive("gamebg", file, bytes);
  }
}

}  // namespace

void BakeArt(Bake& bake) {
  // One list of jobs, the long ones first, keeps every core busy.
  std::vector<std::function<void()>> jobs;
  // The name is copied into the job, because the set that it comes from is gone before ForEach
  // runs.
  for (const std::string& name : AtlasNames(bake)) jobs.push_back([&bake, name] { BakeAtlas(bake, name); });
  for (const fs::path& source : bake.Sources("backgrounds", ".svg")) {
    jobs.push_back([&bake, source] { BakeBackgrounds(bake, source); });
  }
  for (const fs::path& source : bake.Sources("covers", ".svg")) {
    jobs.push_back([&bake, source] { BakeCovers(bake, source); });
  }
  bake.ForEach(jobs, [](const std::function<void()>& job) { job(); });
}

}  // namespace lanefall::bake
