#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace lanefall::inline engine {
class Image;
}

namespace lanefall::inline resources {

// The kinds of resource that ship inside the application, and where each is kept.
enum class ResType {
  uiWnd = 0,           // templates of UIPrefabs/
  uiWndItem = 1,       // templates of UIPrefabs/PrebfabsItem/
  audioClipMuisc = 2,  // the archive of songs
  audioClipFx = 3,     // the archive of sound effects
  audioFever = 4,      // the same
  player = 5,          // templates of GamePlayer/
  path = 6,            // GamePath/
  pathItem = 7,        // PathItem/
  effect = 8,          // Effect/
  roleSkin = 9,        // RoleSkin/
  weapon = 10,         // Weapon/
  tex = 11,            // the archive of backgrounds
  mat = 12,            // the shared materials
  animator = 13,       // templates of Animator/
};

// Where the game gets its resources. Whatever it has loaded stays in memory for the run.
//
// A load with a callback answers at once from memory, and otherwise in a later frame, after downloading the
// file if the device lacks it. It answers null when it fails, and not at all when `ResmgrNative::ClearTask`
// drops its download. Wrap a callback that captures `this` in `Owned`.
class ResourceManager : public MonoSingleton<ResourceManager> {
 public:
  // Reads every text of the configuration group, after the version check. `usable` is false when there is no
  // such group, or when no copy can be had of a file that the game was shipped with.
  void LoadAllConfig(std::function<void(bool usable)> finish);

  // A text that is already loaded, or null. ".txt" is added to a name without it.
  const std::string* LoadText(std::string_view file) const;
  // A text of the configuration as it shipped in the package, read when first asked for; null when none did.
  const std::string* LoadShippedText(std::string_view file);
  // Keeps a loaded text of the configuration that has been read as a table, when it is a download, in the
  // version cache: it stays there, whatever the server sends next, until another download is read so. A text
  // of the package needs no copy, and takes the place of any that was kept.
  void KeepGoodText(std::string_view file);
  // The copy that was kept; null when there is none.
  const std::string* LoadGoodText(std::string_view file);
  // A text of the group "resources", as "Notes/1001.txt".
  void LoadText(std::string_view file, std::function<void(const std::string*)> onload);

  // A song by its `File` or its path. `onProgress` follows the download, from 0 to 1.
  void LoadAudio(std::string_view file, std::function<void(AudioClipPtr)> onload,
                 std::function<void(float)> onProgress = {});

  // A cover by its name or its path, which is also put on `image` if that is still there. An empty name does
  // nothing.
  void LoadTexture(std::string_view file, std::function<void(SpritePtr)> onload, Image* image = nullptr);

  // A built-in resource, as Load<TemplatePtr>(ResType::uiWnd, "UIRoot"). T is TemplatePtr, AudioClipPtr,
  // MaterialPtr, or for a background TexturePtr or SpritePtr. A missing one is a problem, and gives null.
  template <class T>
  T Load(ResType type, std::string_view name);
  // Whether there is such a template or archive asset, for one that need not exist.
  bool Has(ResType type, std::string_view name);

 protected:
  void OnStart() override;

 private:
  Routine Pump();

  std::map<std::string, std::string, std::less<>> loadedTexts_;
  std::map<std::string, std::optional<std::string>, std::less<>> shippedTexts_;
  std::map<std::string, std::optional<std::string>, std::less<>> goodTexts_;
  std::map<std::string, AudioClipPtr, std::less<>> loadedAudio_;
  std::map<std::string, SpritePtr, std::less<>> loadedSprites_;
};

template <>
TemplatePtr ResourceManager::Load(ResType type, std::string_view name);
template <>
AudioClipPtr ResourceManager::Load(ResType type, std::string_view name);
template <>
MaterialPtr ResourceManager::Load(ResType type, std::string_view name);
template <>
TexturePtr ResourceManager::Load(ResType type, std::string_view name);
template <>
SpritePtr ResourceManager::Load(ResType type, std::string_view name);

}  // namespace lanefall::inline resources
