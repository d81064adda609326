#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace lanefall::inline engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// The two mix freely within one draw call.
enum class BlendMode { Normal, Additive };

// The source of a fragment shader. content/shaders/README.md tells how to write one.
struct Shader {
  std::string name;
  std::string source;
};

// How a mesh is painted: a shader, the values of its properties, and its keywords. Whoever holds the same
// pointer shares every change; `Copy` gives an object a material of its own.
//
// The names below work with any shader and are applied while the draw list is filled, so materials that
// differ only in them, and use the plain shader, share a draw call.
class Material {
 public:
  // A rectangle reaches its shader as (min x, min y, max x, max y).
  using Value = std::variant<float, Color, Rect, TexturePtr>;

  // The texture times the vertex colour.
  static constexpr std::string_view kPlainShader = "UI/Default";
  // Multiplies the vertex colours.
  static constexpr std::string_view kColor = "_Color";
  // Takes the place of the mesh's texture.
  static constexpr std::string_view kMainTexture = "_MainTex";
  // How far, from 0 to 1, the colour fades into the scene's fog.
  static constexpr std::string_view kFog = "_Fog";
  // Keyword: the scene's light multiplies the colour.
  static constexpr std::string_view kLit = "LIT";
  // Keyword: nothing is drawn outside the rectangle `kClipRect`, in world space.
  static constexpr std::string_view kClip = "UI_CLIP";
  static constexpr std::string_view kClipRect = "_ClipRect";

  // A new material. An unknown shader is a problem, and gives the plain one.
  static MaterialPtr Create(std::string_view shaderName = kPlainShader);
  MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

  // Null for the plain shader.
  const std::shared_ptr<const Shader>& GetShader() const { return shader_; }

  // True for `kColor`, `kMainTexture`, and whatever has been set.
  bool HasProperty(std::string_view name) const;
  // A property that is not set reads as 0, white, an empty rectangle or null.
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name = kColor) const;
  Rect GetRect(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name = kMainTexture) const;

  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, value); }
  void SetRect(std::string_view name, Rect value) { Set(name, value); }
  void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }
  const std::map<std::string, Value, std::less<>>& Properties() const { return properties_; }

  // The shader sees each keyword as a macro.
  bool HasKeyword(std::string_view keyword) const { return keywords_.contains(keyword); }
  void SetKeyword(std::string_view keyword, bool on);
  const std::set<std::string, std::less<>>& Keywords() const { return keywords_; }

  BlendMode blend = BlendMode::Normal;

 private:
  void Set(std::string_view name, Value value);
  template <class T>
  T ValueOr(std::string_view name, T fallback) const;

  std::shared_ptr<const Shader> shader_;
  std::map<std::string, Value, std::less<>> properties_;
  std::set<std::string, std::less<>> keywords_;
};

// Reads shared materials and shaders, each once, reached as Shared<MaterialLibrary>().
class MaterialLibrary {
 public:
  // The folder that holds `materials/` and `shaders/`.
  void SetFolder(std::filesystem::path folder);

  // The shared material "materials/<name>.xml", as "Additive" or "Grey". A missing or broken one is a
  // problem, and gives null.
  MaterialPtr Load(std::string_view name);
  // The shader "shaders/<name>.frag". A missing one is a problem, and gives null.
  std::shared_ptr<const Shader> LoadShader(std::string_view name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, MaterialPtr, std::less<>> materials_;
  std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders_;
};

// The name of a shared material.
bool ParseField(std::string_view text, MaterialPtr& value);

}  // namespace lanefall::inline engine
