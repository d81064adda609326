/*
 * Fills the object pools and readies archives and audio ahead of a round, going by what
 * GameDataMgr holds at that moment. The song must therefore be set before PreloadGoldRain runs,
 * and the click data before PreloadGameAssets if its effects are to be included. The pools are
 * filled by name and count, and only the gold tiles are handed back to the caller.
 */
#include "play/level/preload.h"

#include "core/const.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/skin_data.h"
#include "core/tables/song_data.h"
#include "core/tables/style_data.h"
#include "core/util/strings.h"
#include "play/pool/object_pooler.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/audio_mgr.h"

namespace lanefall::inline play {
namespace {

constexpr int kTiles = 12;
constexpr int kGoldTiles = 50;
constexpr int kLongPressEffects = 4;
constexpr int kClickEffects = 2;
constexpr int kPressEffects = 3;
constexpr int kHoldEffects = 5;

// Each name gets the full count for itself, so two names with a count of 3 ask for 6 objects. A
// piece that is empty or equals Const::ZeroStr names no effect and is passed over.
void PreSpawnEffects(std::string_view names, int count) {
  for (const std::string& name : Strings::Split(names, ',')) {
    if (!name.empty() && name != Const::ZeroStr)
      ObjectPooler::Instance().PreSpawn(ResType::effect, name, count);
  }
}

}  // namespace

void PreloadGameAssets() {
  AssetBundleMgr& archives = AssetBundleMgr::Instance();
  archives.PreloadAssetBundle(AssetBundleType::Atlas, Const::UIFont);
  archives.PreloadAssetBundle(AssetBundleType::GameBg);
  archives.PreloadAssetBundle(AssetBundleType::MuiscFx);

  ObjectPooler::Instance().PreSpawn(ResType::pathItem, Const::gameItem, kTiles);
  ObjectPooler::Instance().PreSpawn(ResType::pathItem, Const::gameDeathItem, 1);
  PreSpawnEffects(Const::effect_LongPress, kLongPressEffects);

  // Without click data only these two lists are skipped; the styles below are still prepared.
  if (const ClickEffectData* click = GameDataMgr::Instance().clickData) {
    PreSpawnEffects(click->ClickEffectId, kClickEffects);
    PreSpawnEffects(click->PressEffect, kPressEffects);
  }
  // Those of every style, since the in-round shop can change the skin.
  for (const ChangeData& style : ChangeDataManager::Instance().GetAllItem()) {
    PreSpawnEffects(style.BGEffectRes, 1);
    PreSpawnEffects(style.PressEffect, kHoldEffects);
    PreSpawnEffects(style.SlideEffect, kHoldEffects);
  }
}

std::deque<Ref<Node>> PreloadGoldRain() {
  const int songId = GameDataMgr::Instance().playSongData->SongId;
  const int stars = RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kSongStarList, songId);
  // Leaving before the music is touched spares such a song both the audio and the 50 tiles.
  if (stars >= GameDataMgr::kMostStars) return {};

  AudioMgr::Instance().PreloadFeverMusic(Sound::kGoldRain);
  std::deque<Ref<Node>> tiles;
  for (Node* tile : ObjectPooler::Instance().PreSpawn(ResType::pathItem, Const::gameItemGold, kGoldTiles)) {
    tiles.emplace_back(tile);
  }
  return tiles;
}

}  // namespace lanefall::inline play
