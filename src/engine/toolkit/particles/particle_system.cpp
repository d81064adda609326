/*
 * Simulates a bounded pool of particles and rebuilds one mesh from them while any live or are
 * still being born. `BeginCycle` only resets the cycle's state; `LateUpdate` then pays an owed
 * warm-up, advances one frame through `Simulate` and marks the mesh dirty, and `BuildMesh` turns
 * each particle into a quad, with a triangle for its trail. `Move` runs before `RunCycle`, so
 * newborns are neither moved nor aged in the step that bears them. `Play`, `Stop` and `Clear` walk
 * the branch, while enabling and disabling touch this system alone.
 */
#include "engine/toolkit/particles/particle_system.h"

#include "engine/base/clock.h"
#include "engine/base/registry.h"

namespace lanefall::inline engine {
namespace {

constexpr float kWarmUpStep = 0.1f;
constexpr float kShortestCycle = 0.01f;
constexpr float kTrailWidth = 0.6f;  // Of the particle's.

// Every system gets different particles, and the same ones in every run.
struct ParticleSeeds {
  Random random{0x5EED};
};

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

}  // namespace

LANEFALL_COMPONENT(ParticleSystem);

// Takes one number from the shared stream as its own seed, so a system's particles depend on how
// many systems were made before it.
ParticleSystem::ParticleSystem() : random_(Shared<ParticleSeeds>().random.Next()) {}

void ParticleSystem::Configure(Fields& fields) {
  Graphic::Configure(fields);
  fields.Read("max", capacity_);
  // A negative count would become a huge unsigned size in the `reserve` below.
  capacity_ = std::max(capacity_, 0);
  particles_.reserve(capacity_);
  // One for the particle, and at most one for its trail.
  ReserveQuads(2 * capacity_);
  if (bool additive = false; fields.Read("additive", additive) && additive) {
    SetMaterial(GetMaterial() ? GetMaterial()->Copy() : Material::Create());
    GetMaterial()->blend = BlendMode::Additive;
  }

  fields.Read("duration", duration);
  fields.Read("loop", loop);
  fields.Read("rate", rate);
  fields.Each("burst", [this](Fields& burst) {
    // This line adds the burst and the next one fills the same entry, so the two must keep their
    // order.
    burst.Read("time", bursts.emplace_back().time);
    burst.Read("count", bursts.back().count);
  });
  fields.Read("playOnEnable", playOnEnable);
  fields.Read("prewarm", prewarm);
  fields.Read("unscaled", unscaled);
  fields.Read("world", world);

  fields.Read("sprite", sprite);
  fields.Choice(
      "shape", shape,
      {{"point", Shape::Point}, {"rect", Shape::Rect}, {"circle", Shape::Circle}, {"ring", Shape::Ring}});
  fields.Read("direction", direction);
  fields.Read("spread", spread);
  fields.Read("life", life);
  fields.Read("speed", speed);
  fields.Read("startSize", startSize);
  fields.Read("startRotation", startRotation);
  fields.Read("startColor", startColor);

  fields.Read("gravity", gravity);
  fields.Read("drag", drag);
  fields.Read("spin", spin);
  fields.Read("align", align);
  fields.Read("trail", trail);
  fields.Read("colorOverLife", colorOverLife);
  fields.Read("alphaOverLife", alphaOverLife);
  fields.Read("sizeOverLife", sizeOverLife);
}

// A node without a system does not end the walk, so systems deeper down are reached as well.
template <class Call>
void ParticleSystem::ForBranch(const Node& node, Call call) {
  if (auto* system = node.GetComponent<ParticleSystem>()) call(*system);
  for (const Node* child : node.Children()) ForBranch(*child, call);
}

void ParticleSystem::Play() {
  ForBranch(GetNode(), [](ParticleSystem& system) { system.BeginCycle(); });
}

void ParticleSystem::Restart() {
  // Must come before `Play`, since `BeginCycle` grants a warm-up only to a system without
  // particles.
  Clear();
  Play();
}

void ParticleSystem::Stop() {
  ForBranch(GetNode(), [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear() {
  ForBranch(GetNode(), [](ParticleSystem& system) {
    system.particles_.clear();
    system.SetMeshDirty();
  });
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) BeginCycle();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
  SetMeshDirty();
}

// Nothing is born before the next late update, by when the effect has been put in its place.
void ParticleSystem::BeginCycle() {
  emitting_ = true;
  time_ = owedBirths_ = 0;
  // With particles still flying, a warm-up would age them by a whole lifetime at once.
  warmUpOwed_ = prewarm && particles_.empty();
}

void ParticleSystem::LateUpdate() {
  // An idle system can skip the mesh: the update in which its last particle died has already
  // marked it dirty.
  if (!emitting_ && particles_.empty()) return;
  if (std::exchange(warmUpOwed_, false)) {
    // Runs until the longest life is covered, so that births and deaths have settled. A `life.max`
    // of 0.25 takes three steps, 0.3 seconds in all.
    for (float time = 0; time < life.max; time += kWarmUpStep) Simulate(kWarmUpStep);
  }
  const Clock& clock = Shared<Clock>();
  Simulate(unscaled ? std::min(clock.UnscaledDeltaTime(), Clock::kLongestFrame) : clock.DeltaTime());
  SetMeshDirty();
}

void ParticleSystem::Simulate(float seconds) {
  Move(seconds);
  if (emitting_) RunCycle(seconds);
}

void ParticleSystem::Move(float seconds) {
  // World particles have their speed in world units, so gravity takes the node's scale too, read
  // from the length of its x axis. Its direction stays that of the world, however the node is
  // turned.
  const Vec2 pull = gravity * seconds * (world ? Length(GetNode().LocalToWorld().xAxis) : 1);
  // Exponential decay does not depend on the frame rate: a drag of 1 keeps about 0.37 of the speed
  // after a second, in one step or in sixty.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + pull;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Keeps the order of birth, and with it the order in which the quads are drawn.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::RunCycle(float seconds) {
  // With a length of zero, `end` would never shrink and the loop below would not finish.
  const float length = std::max(duration, kShortestCycle);
  // Each pass covers the part of the step that falls in one cycle. With a length of 1, `time_` at
  // 0.9 and a step of 0.3, the first pass covers 0.9 to 1 and the second 0 to 0.2. The ranges
  // leave out their end, so a burst on a boundary between two steps fires once.
  for (float end = time_ + seconds; emitting_; end -= length) {
    const float until = std::min(end, length);
    for (const Burst& burst : bursts) {
      if (burst.time >= time_ && burst.time < until) Emit(burst.count);
    }
    owedBirths_ += rate * std::max(until - time_, 0.0f);
    time_ = end < length ? end : 0;
    if (end < length) break;
    emitting_ = loop;
  }
  // The fraction is carried over: at a rate of 30, a step of 0.05 seconds owes 1.5 births, so one
  // is born now and two in the next step. Births that a full pool drops are paid off too, and do
  // not pile up.
  const int births = static_cast<int>(owedBirths_);
  owedBirths_ -= births;
  Emit(births);
}

void ParticleSystem::Emit(int count) {
  for (; count > 0 && ParticleCount() < capacity_; --count) particles_.push_back(Born());
  SetMeshDirty();
}

ParticleSystem::Particle ParticleSystem::Born() {
  const Rect rect = GetNode().LocalRect();
  // The same angle gives the place on a round shape and, without a `direction`, the heading, which
  // is why particles fly outwards.
  const float around = random_.Range(0.0f, 360.0f);
  Vec2 position{};
  if (shape == Shape::Rect) {
    // Drawn in a statement of its own because the order in which a call's arguments are evaluated
    // is not fixed, and the same run must give the same particles.
    const float across = random_.Value();
    position = rect.min + rect.Size() * Vec2(across, random_.Value());
  } else if (shape != Shape::Point) {
    // The square root spreads births evenly over the area. Without it, half of them would land
    // within half the radius, which is a quarter of the area.
    const float reach = shape == Shape::Ring ? 1 : std::sqrt(random_.Value());
    position = rect.Center() + Heading(around) * rect.Size() * (reach / 2);
  }
  // A direction of 90 with a spread of 30 gives headings from 75 to 105.
  const Vec2 heading = Heading(direction.value_or(around) + spread * (random_.Value() - 0.5f));
  const Affine space = world ? GetNode().LocalToWorld() : Affine();
  return {.position = space * position,
          .velocity = space.Direction(heading * speed.Draw(random_)),
          .color = startColor.Draw(random_),
          .size = startSize.Draw(random_),
          .rotation = startRotation.Draw(random_),
          .spin = spin.Draw(random_),
          .life = life.Draw(random_)};
}

void ParticleSystem::BuildMesh(Mesh& mesh) {
  mesh.texture = sprite ? sprite->texture : nullptr;
  // World particles are brought back into the node's present space, which cancels its movement
  // since their birth.
  const Affine toLocal = world ? GetNode().LocalToWorld().Inverse() : Affine();
  for (const Particle& particle : particles_) AddParticle(mesh, particle, toLocal);
}

void ParticleSystem::AddParticle(Mesh& mesh, const Particle& particle, const Affine& toLocal) const {
  const float lived = InverseLerp(0, particle.life, particle.age);
  Color color = particle.color * colorOverLife.At(lived);
  color.a *= alphaOverLife.At(lived);
  const float halfWidth = particle.size * sizeOverLife.At(lived) / 2;
  // Size means width, and the height follows the sprite: at size 24, a sprite of 32 by 16 is drawn
  // 24 by 12.
  const float aspect = sprite && sprite->size.x > 0 ? sprite->size.y / sprite->size.x : 1;
  const Rect uv = sprite ? sprite->uv : Rect{};

  const Vec2 at = toLocal * particle.position, velocity = toLocal.Direction(particle.velocity);
  const float pace = Length(velocity);
  // The velocity turned a quarter clockwise, so the `up` derived from it below points along the
  // flight. A particle at rest stands upright instead of dividing by zero.
  const Vec2 sideways = pace > 0 ? Vec2(velocity.y, -velocity.x) / pace : Vec2(1, 0);
  if (trail > 0) {
    const Vec2 side = sideways * halfWidth * kTrailWidth, middle = uv.Center();
    const std::uint32_t left = mesh.AddVertex({at - side, {uv.min.x, middle.y}, color});
    mesh.AddVertex({at + side, {uv.max.x, middle.y}, color});
    // The age limits the tail, so that it does not reach back beyond the birth. At a speed of 200
    // with a trail of 0.5, a particle 0.1 seconds old has a tail of 20 units.
    mesh.AddVertex({at - velocity * std::min(trail, particle.age), middle, color.WithAlpha(0)});
    mesh.AddTriangle(left, left + 1, left + 2);
  }

  const Vec2 right = (align ? sideways : Heading(particle.rotation)) * halfWidth;
  const Vec2 up = Vec2(-right.y, right.x) * aspect;
  mesh.AddQuad({at - right + up, {uv.min.x, uv.max.y}, color}, {at + right + up, uv.max, color},
               {at + right - up, {uv.max.x, uv.min.y}, color}, {at - right - up, uv.min, color});
}

}  // namespace lanefall::inline engine
