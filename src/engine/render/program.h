#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/render/material.h"

namespace lanefall::inline engine {

class TextureStore;

// A shader compiled with a set of keywords. Needs a current context for all its life.
class Program {
 public:
  using Keywords = std::set<std::string, std::less<>>;

  // The inputs of the one vertex shader.
  enum Attribute : unsigned { kPosition, kUv, kColor };

  // A shader that does not compile is a problem, and leaves the program unusable.
  Program(Shader shader, Keywords keywords);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  bool Usable() const { return id_ != 0; }
  bool IsFor(const Material& material) const;

  void Use(Vec2 screenSize) const;
  // Gives each uniform the material's property of its name. Texture unit 0 is left to the mesh's texture.
  void SetProperties(const Material& material, TextureStore& textures) const;

 private:
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
  };

  void FindUniforms();

  Shader shader_;
  Keywords keywords_;
  unsigned id_ = 0;
  int screenSizeLocation_ = -1;
  std::vector<Uniform> uniforms_;
};

}  // namespace lanefall::inline engine
