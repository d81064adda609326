/*
 * Finds sprites by name, in the atlases first, then in the named groups, and falls back on a
 * default. Configure fills the source lists, and ResetSpriteKey builds from them what Find
 * searches, so it must run after the sources change. The static calls go through Instance and
 * check it for null.
 */
#include "resources/sprite_manager.h"

#include "core/game_log.h"
#include "core/util/strings.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "resources/lasting_component.h"
#include "resources/sprite_mgr.h"

namespace lanefall::inline resources {

LANEFALL_COMPONENT(SpriteManager);

SpriteManager* SpriteManager::Instance() {
  auto* instance = LastingComponent<SpriteManager>("SpriteManager");
  if (!instance) GameLog::Error("Can not get a instance of SpriteManager from prefab.");
  return instance;
}

void SpriteManager::Configure(Fields& fields) {
  fields.Read("default", DefaultSprite);
  fields.Read("grey", DeSaturatMat);
  std::vector<std::string> atlases;
  fields.Read("atlases", atlases);
  for (const std::string& atlas : atlases) spriteAtlas.push_back(SpriteMgr::Instance().LoadAtlasCover(atlas));
  fields.Each("group", [this](Fields& element) {
    SpriteGroup& group = spriteValues.emplace_back();
    element.Read("name", group.GroupName);
    element.Read("sprites", group.Sprites);
  });
}

void SpriteManager::ResetSpriteKey() {
  SpritesMap.clear();
  for (std::size_t i = 0; i < spriteValues.size(); ++i) {
    for (std::size_t j = 0; j < spriteValues[i].Sprites.size(); ++j) {
      const SpritePtr& sprite = spriteValues[i].Sprites[j];
      if (!sprite) {
        GameLog::Error("Empty sprite, i {0}, j {1}", i, j);
        continue;
      }
      // The first sprite of a name wins: with "Star" in group 0 and "star" in group 1, the key
      // "star" keeps group 0's.
      SpritesMap.try_emplace(Strings::Lower(sprite->name), sprite);
    }
  }
  SpriteAtlasList.clear();
  // Null atlases are left out because Find calls each entry without a check.
  for (const AtlasPtr& atlas : spriteAtlas)
    if (atlas) SpriteAtlasList.push_back(atlas);
}

// Atlases get the name as given, in list order; only the groups are searched in lower case.
SpritePtr SpriteManager::Find(std::string_view name) const {
  for (const AtlasPtr& atlas : SpriteAtlasList) {
    if (SpritePtr sprite = atlas->GetSprite(name)) return sprite;
  }
  if (const auto grouped = SpritesMap.find(Strings::Lower(name)); grouped != SpritesMap.end()) {
    return grouped->second;
  }
  GameLog::Debug("Missing Sprite : <color=magenta>[{0}]</color>", name);
  return DefaultSprite;
}

SpritePtr SpriteManager::GetSprite(std::string_view name) {
  return Instance() && !name.empty() ? Instance()->Find(name) : GetDefaultSprite();
}

SpritePtr SpriteManager::GetDefaultSprite() { return Instance() ? Instance()->DefaultSprite : nullptr; }

void SpriteManager::SetGray(Image& image) {
  if (!Instance()) return;
  image.SetMaterial(Instance()->DeSaturatMat);
  const Color color = image.GetColor();
  // Red becomes 0 and alpha 1, whatever they were: (0.5, 0.6, 0.7, 0.3) turns into (0, 0.6, 0.7,
  // 1). A caller who wants the old colour or material back must save it first.
  image.SetColor({0, color.g, color.b, 1});
}

}  // namespace lanefall::inline resources
