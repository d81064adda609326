/*
 * Checks how pictures, atlases and materials are read, and that bad input is reported by name.
 * Picture and Atlas throw an error whose message holds the name they were given, while
 * MaterialLibrary returns null and files a problem with the shared Problems list. Inputs are made
 * in memory or in a temporary folder, so the tests need no stored assets.
 */
#include <gmock/gmock.h>

#include "engine/base/temp_folder.h"
#include "engine/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/storage/files.h"

namespace lanefall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Picture, SurvivesBeingSavedAndLoaded) {
  const TempFolder folder;
  Picture picture(16, 8, {200, 40, 90, 255});
  picture.Save(folder.Path() / "flat.jpg");
  // JPEG is lossy, so even a flat colour may come back slightly changed; PNG below must match in
  // each pixel, alpha included.
  EXPECT_NEAR(Picture::Load(folder.Path() / "flat.jpg").At(15, 7).b, 90, 3);

  picture.At(3, 1) = {1, 2, 3, 4};
  picture.Save(folder.Path() / "exact.png");
  EXPECT_TRUE(std::ranges::equal(Picture::Load(folder.Path() / "exact.png").Pixels(), picture.Pixels()));
}

TEST(Picture, ABadFileIsAnErrorThatNamesIt) {
  const std::string png = Picture(64, 64).EncodePng();
  const std::string jpeg = Picture(64, 64).EncodeJpeg();
  // One pixel wider than the limit: it can be encoded, but decoding has to refuse it.
  const std::string huge = Picture(Picture::kLongestSide + 1, 1).EncodePng();
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), png.substr(0, png.size() / 2), jpeg.substr(0, 100), huge}) {
    EXPECT_THAT([&] { Picture::Decode(bytes, "cover.jpg"); },
                ThrowsMessage<PictureError>(HasSubstr("cover.jpg")));
  }
  EXPECT_THAT([] { Picture::Load("/nowhere/me.png"); }, ThrowsMessage<PictureError>(HasSubstr("me.png")));
}

TEST(Atlas, TurnsPixelsFromTheTopIntoUvFromTheBottomAndUnits) {
  // The entry starts 16 pixels from the left at the top of a 64 by 32 page and is 32 by 8. So u
  // runs from 16/64 to 48/64, and v from 1 - 8/32 = 0.75 up to 1. At half a pixel per unit, its
  // size is 64 by 16 units. The border stays in the numbers given.
  const AtlasIndex index{.pixelsPerUnit = 0.5f, .entries = {{"big coin", 16, 0, 32, 8, {1, 2, 3, 4.5f}}}};
  const AtlasPtr atlas = Atlas::Read("UI", Picture(64, 32).EncodePng(), index.ToText());

  const SpritePtr coin = atlas->GetSprite("big coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->uv, (Rect{{0.25f, 0.75f}, {0.75f, 1}}));
  EXPECT_EQ(coin->size, Vec2(64, 16));
  EXPECT_EQ(coin->border, (SpriteBorder{1, 2, 3, 4.5f}));
  // Names match as a whole, spaces included; the first word alone finds nothing.
  EXPECT_FALSE(atlas->GetSprite("big"));
}

TEST(Atlas, ABadIndexIsAnErrorThatNamesIt) {
  // The third index breaks off after three numbers. The last has all its numbers, but its sprite
  // runs from 6 to 10 across a page 8 pixels wide.
  for (const char* index :
       {"", "atlas\t0\n", "atlas\t1\ncoin\t0\t0\t4\n", "atlas\t1\ncoin\t6\t0\t4\t4\t0\t0\t0\t0\n"}) {
    EXPECT_THAT([&] { Atlas::Read("Shop", Picture(8, 8).EncodePng(), index); },
                ThrowsMessage<AtlasError>(HasSubstr("Shop")));
  }
}

TEST(MaterialLibrary, SharesWhatItReadsAndReportsWhatItCannot) {
  const Engine engine;
  const TempFolder folder;
  ReplaceFile(folder.Path() / "materials/Hills.xml", R"(<Material blend="additive" keywords="LIT">
      <color name="_Color" value="#FF0000"/> <float name="_Fog" value="0.5"/> </Material>)");
  ReplaceFile(folder.Path() / "materials/Bad.xml",
              R"(<Material><float name="_Fog" value="thick"/></Material>)");
  MaterialLibrary& library = Shared<MaterialLibrary>();
  library.SetFolder(folder.Path());

  // Load hands out one shared material, so the change on the next line is seen by later loads. The
  // copy was taken before it and keeps 0.5.
  const MaterialPtr own = library.Load("Hills")->Copy();
  library.Load("Hills")->SetFloat("_Fog", 1);
  EXPECT_EQ(library.Load("Hills")->GetFloat("_Fog"), 1);
  EXPECT_EQ(own->GetFloat("_Fog"), 0.5f);
  EXPECT_EQ(own->GetColor(), Color::FromHex(0xFF0000));
  EXPECT_EQ(own->blend, BlendMode::Additive);
  EXPECT_TRUE(own->HasKeyword("LIT"));

  EXPECT_FALSE(library.Load("Bad"));
  // An unknown shader still gives a material, only one without a shader, and adds a problem of its
  // own.
  EXPECT_FALSE(Material::Create("UI/Absent")->GetShader());
  EXPECT_THAT(Shared<Problems>().All(),
              ElementsAre(AllOf(HasSubstr("Bad.xml"), HasSubstr("thick")), HasSubstr("UI/Absent")));
}

}  // namespace
}  // namespace lanefall
