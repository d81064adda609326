#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/toolkit/graphic.h"
#include "engine/tween/keyframes.h"

namespace lanefall::inline engine {

// Each particle draws its own value between the two. In templates "min max", or one value for both.
template <class T>
struct Between {
  T min{}, max{};

  T Draw(Random& random) const { return Lerp(min, max, random.Value()); }
};

template <class T>
bool ParseField(std::string_view text, Between<T>& range) {
  std::vector<T> ends;
  if (!ParseField(text, ends) || ends.empty() || ends.size() > 2) return false;
  range = {ends.front(), ends.back()};
  return true;
}

// Sprites that are born in the node's rectangle, fly and fade. The attributes are the fields below, with
// `max` for the size of the pool and `additive`:
//
//   <ParticleSystem name="Sparks" size="0" sprite="Fx/spark" loop="false" additive="true" life="0.3 0.6"
//                   speed="300 700" startSize="16 32" startColor="gold pink" gravity="0 -1200">
//     <burst count="24"/>
//   </ParticleSystem>
//
// The pool is fixed, so playing allocates nothing; a birth that finds it full is dropped. Chance comes from a
// stream of its own, so that an effect never changes what happens in the game.
class ParticleSystem : public Graphic {
 public:
  // In templates "point", "rect", "circle" and "ring". The round ones fill or trace the ellipse in the
  // rectangle.
  enum class Shape { Point, Rect, Circle, Ring };
  struct Burst {
    float time = 0;
    int count = 0;
  };

  ParticleSystem();

  // These four reach the systems under this one too.
  // Begins a new cycle, and lets the living particles fly on.
  void Play();
  void Restart();
  // Ends the births.
  void Stop();
  void Clear();

  void Emit(int count);
  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  // A cycle lasts `duration` seconds, and has `rate` births a second and the bursts.
  float duration = 1;
  bool loop = true;
  float rate = 0;
  std::vector<Burst> bursts;
  bool playOnEnable = true;
  // Starts as if it had been running for a lifetime.
  bool prewarm = false;
  bool unscaled = false;
  // Leaves the particles behind when the node moves.
  bool world = false;

  SpritePtr sprite;
  Shape shape = Shape::Point;
  // Degrees anticlockwise from the right, and the width of the fan around that. Without a direction,
  // particles fly away from the middle of a round shape, and every way from any other.
  std::optional<float> direction;
  float spread = 0;
  Between<float> life{1, 1};
  Between<float> speed;
  Between<float> startSize{24, 24};
  Between<float> startRotation;
  Between<Color> startColor;

  Vec2 gravity{};
  // How fast speed is lost, as a share each second.
  float drag = 0;
  // Degrees a second.
  Between<float> spin;
  // Turns the sprite's top to where the particle is going.
  bool align = false;
  // A tail as long as the way that the particle covers in these seconds.
  float trail = 0;

  // From 0 at birth to 1 at death; they multiply the start values.
  Keyframes<Color> colorOverLife = Keyframes<Color>::Constant(kWhite);
  Keyframes<float> alphaOverLife{{{0.6f, 1}, {1, 0}}};
  Keyframes<float> sizeOverLife = Keyframes<float>::Constant(1);

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void BuildMesh(Mesh& mesh) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    Color color;
    float size, rotation, spin, life;
    float age = 0;
  };

  template <class Call>
  static void ForBranch(const Node& node, Call call);
  void BeginCycle();
  void Simulate(float seconds);
  void Move(float seconds);
  void RunCycle(float seconds);
  Particle Born();
  void AddParticle(Mesh& mesh, const Particle& particle, const Affine& toLocal) const;

  std::vector<Particle> particles_;
  int capacity_ = 64;
  Random random_;
  float time_ = 0;
  float owedBirths_ = 0;
  bool emitting_ = false;
  bool warmUpOwed_ = false;
};

}  // namespace lanefall::inline engine
