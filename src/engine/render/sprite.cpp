/*
 * Turns names of the form "Atlas/sprite" into sprites through the installed resolver, and lets
 * template attributes be read straight into a sprite or its texture. Find keeps quiet about a
 * miss, Load reports it, and both ParseField overloads signal it by returning false with a null
 * value.
 */
#include "engine/render/sprite.h"

#include "engine/base/problems.h"
#include "engine/base/registry.h"

namespace lanefall::inline engine {

SpritePtr Sprite::Whole(TexturePtr texture) {
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(
      Sprite{.name = texture->Name(), .texture = texture, .size = texture->Size()});
}

SpritePtr SpriteLibrary::Find(std::string_view name) const {
  // "UI/Icons/star" asks for sprite "star" of atlas "UI/Icons"; a name without a slash never
  // reaches the resolver.
  const std::size_t slash = name.rfind('/');
  if (!resolver || slash == std::string_view::npos) return nullptr;
  return resolver(name.substr(0, slash), name.substr(slash + 1));
}

SpritePtr SpriteLibrary::Load(std::string_view name) const {
  SpritePtr sprite = Find(name);
  if (!sprite) ReportProblem("missing sprite", name);
  return sprite;
}

bool ParseField(std::string_view text, SpritePtr& value) {
  value = Shared<SpriteLibrary>().Find(text);
  return value != nullptr;
}

bool ParseField(std::string_view text, TexturePtr& value) {
  const SpritePtr sprite = Shared<SpriteLibrary>().Find(text);
  value = sprite ? sprite->texture : nullptr;
  return value != nullptr;
}

}  // namespace lanefall::inline engine
