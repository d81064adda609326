/*
 * Collects a frame's meshes into few batches that still look as if drawn one by one. Begin resets
 * the lists; Add, PushMask and PopMask then pack geometry into pieces, and Place chains each piece
 * to a batch with an equal State. SetCamera opens a new pass when the target changes. End must
 * come last: it writes the indices out batch by batch, since the pieces of one batch may have been
 * added far apart.
 */
#include "engine/render/draw_list.h"

#include <limits>

#include "engine/base/registry.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"

namespace lanefall::inline engine {
namespace {

// How many batches back a mesh looks for one to join.
constexpr std::size_t kLookBack = 24;

// Room for a busy frame, so that the first burst of particles does not allocate either.
constexpr std::size_t kUsualVertices = 16384;
constexpr std::size_t kUsualIndices = kUsualVertices * 2;
constexpr std::size_t kUsualPieces = 1024;
constexpr std::size_t kUsualBatches = 128;

constexpr float kFar = std::numeric_limits<float>::max();
// An inside-out rectangle, the neutral start for Union: joined with any bounds, it gives those
// bounds.
constexpr Rect kNowhere{{kFar, kFar}, {-kFar, -kFar}};

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Vec2 Rounded(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }

}  // namespace

// All of a material that can be worked into the vertex colours.
struct DrawList::Paint {
  Paint(Color baseTint, const Material* material) : tint(baseTint) {
    if (!material) return;
    const RenderSettings& settings = Shared<RenderSettings>();
    tint = tint * material->GetColor();
    if (material->HasKeyword(Material::kLit)) tint = tint * settings.LightColor();
    fog = Clamp01(material->GetFloat(Material::kFog));
    fogColor = settings.fogColor;
    additive = material->blend == BlendMode::Additive;
  }

  Pixel Apply(Color vertexColor) const {
    const Color tinted = vertexColor * tint;
    const float alpha = Clamp01(tinted.a);
    // Colours are multiplied by their alpha. Half transparent white becomes 0.5 in all four
    // channels; when additive, its alpha is 0, which under premultiplied blending keeps all of
    // what lies behind.
    return Pixel::From((Lerp(tinted, fogColor, fog) * alpha).WithAlpha(additive ? 0 : alpha));
  }

  Color tint;
  Color fogColor;
  float fog = 0;
  bool additive = false;
};

// Clearing keeps the capacity, so a frame no larger than earlier ones allocates nothing in these
// lists.
void DrawList::Begin(Vec2 screenSize) {
  const auto reset = [](auto& items, std::size_t room) {
    items.clear();
    items.reserve(room);
  };
  reset(vertices_, kUsualVertices);
  reset(indices_, kUsualIndices);
  reset(pieceIndices_, kUsualIndices);
  reset(pieces_, kUsualPieces);
  reset(batches_, kUsualBatches);
  reset(chains_, kUsualBatches);
  masks_.clear();

  const Camera* camera = Camera::Main();
  background_ = camera ? camera->backgroundColor : kBlack;
  screenSize_ = screenSize;
  offset_ = {};
  // The bottom clip is the whole screen. PopClip leaves it in place, so clips_.back() is valid
  // even after one pop too many.
  clips_.assign(1, {{}, screenSize});
  passes_.assign(1, {.background = background_});
}

// A camera with the same target changes only the offset. Going to a texture and back to the screen
// makes further passes, and because a new pass starts with no batches, later meshes cannot join
// those of an earlier one.
void DrawList::SetCamera(const Camera* camera) {
  offset_ = camera ? camera->offset : Vec2{};
  const TexturePtr target = camera ? camera->targetTexture : nullptr;
  if (target == passes_.back().target) return;
  passes_.push_back({.target = target,
                     .background = target ? camera->backgroundColor : background_,
                     .firstBatch = batches_.size()});
}

void DrawList::Add(const Mesh& mesh, const Affine& toWorld, Color tint, const MaterialPtr& material) {
  const Paint paint(tint, material.get());
  if (mesh.Empty() || paint.tint.a <= 0) return;

  State state{.texture = mesh.texture, .clip = clips_.back(), .maskDepth = MaskDepth()};
  if (material) {
    if (TexturePtr texture = material->GetTexture()) state.texture = std::move(texture);
    // A material without a shader stays out of the State: its colour, light and fog are already in
    // the vertices, so meshes that differ only in these can share a batch.
    if (material->GetShader()) state.material = material;
    if (material->HasKeyword(Material::kClip)) {
      state.clip = state.clip.Intersection(ToScreen(material->GetRect(Material::kClipRect)));
    }
  }
  // A texture cannot be read while it is drawn into.
  if (state.texture && state.texture == passes_.back().target) return;
  bool inside = false;
  const Piece piece = Pack(mesh, toWorld, paint, state.clip, &inside);
  // A clip that cuts nothing off need not part this mesh from its neighbours' batch.
  if (inside) state.clip = clips_.front();
  Place(piece, state);
}

// Nested clips can only shrink, since each is cut to the one below it.
void DrawList::PushClip(const Rect& rect) { clips_.push_back(clips_.back().Intersection(ToScreen(rect))); }

void DrawList::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

// Takes the camera's shift off again, as the stack holds screen positions.
Rect DrawList::Clip() const { return {clips_.back().min - offset_, clips_.back().max - offset_}; }

void DrawList::PushMask(const Mesh& shape, const Affine& toWorld) {
  const State state{.texture = shape.texture,
                    .clip = clips_.back(),
                    .stencil = StencilUse::Raise,
                    .maskDepth = MaskDepth()};
  const Piece piece = Pack(shape, toWorld, Paint(kWhite, nullptr), state.clip);
  Place(piece, state);
  // Kept even when the shape is clipped away entirely. Place ignores such a piece both times, but
  // PopMask still needs an entry to match this push.
  masks_.push_back({piece, state});
}

void DrawList::PopMask() {
  if (masks_.empty()) return;
  // Only the shape's own pixels are at this depth, so its texture need not be read again.
  Place(masks_.back().piece,
        {.clip = masks_.back().state.clip, .stencil = StencilUse::Lower, .maskDepth = MaskDepth()});
  masks_.pop_back();
}

// Copies the indices from the order of adding into the order of batches. If pieces 0 and 2 are in
// the first batch and 1 in the second, they come out as 0, 2, 1. Within a batch the order of
// adding stays.
void DrawList::End() {
  indices_.clear();
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    batches_[i].firstIndex = static_cast<std::uint32_t>(indices_.size());
    for (int at = chains_[i].first; at != kNoPiece; at = pieces_[at].next) {
      const auto first = pieceIndices_.begin() + pieces_[at].firstIndex;
      indices_.insert(indices_.end(), first, first + pieces_[at].indexCount);
    }
    batches_[i].indexCount = static_cast<std::uint32_t>(indices_.size()) - batches_[i].firstIndex;
  }
}

DrawList::Piece DrawList::Pack(const Mesh& mesh, Affine toWorld, const Paint& paint, const Rect& clip,
                               bool* inside) {
  toWorld.origin += offset_;
  if (mesh.snapToPixels) toWorld.origin = Rounded(toWorld.origin);

  const auto firstVertex = static_cast<std::uint32_t>(vertices_.size());
  Rect bounds = kNowhere;
  // Most meshes are of one colour.
  Color lastColor = kWhite;
  Pixel packed = paint.Apply(lastColor);
  for (const Vertex& vertex : mesh.vertices) {
    // Converts a colour only when it differs from the previous vertex's.
    if (vertex.color != lastColor) packed = paint.Apply(lastColor = vertex.color);
    const Vec2 position = toWorld * vertex.position;
    bounds = Union(bounds, {position, position});
    vertices_.push_back({position, vertex.uv, packed});
  }

  // Compared before the bounds are cut: equality means that the clip removes nothing, which lets
  // Add replace it with the screen's.
  if (inside) *inside = bounds.Intersection(clip) == bounds;
  bounds = bounds.Intersection(clip);
  if (bounds.Empty()) {
    // Nothing would be visible, so the vertices are taken back, and Place skips the empty piece.
    vertices_.resize(firstVertex);
    return {};
  }
  const auto firstIndex = static_cast<std::uint32_t>(pieceIndices_.size());
  // Mesh indices count from 0, the shared list does not: with 100 vertices already there, 0, 1, 2
  // become 100, 101, 102.
  for (const std::uint32_t index : mesh.indices) pieceIndices_.push_back(firstVertex + index);
  return {bounds, firstIndex, static_cast<std::uint32_t>(mesh.indices.size())};
}

void DrawList::Place(const Piece& piece, const State& state) {
  if (piece.indexCount == 0) return;
  // BatchFor may grow chains_, so the reference is taken from its result and not before.
  Chain& chain = chains_[BatchFor(piece.bounds, state)];
  // The index that the piece will have once it is pushed below. Links are indices because pieces_
  // may move as it grows.
  const int number = static_cast<int>(pieces_.size());
  (chain.last == kNoPiece ? chain.first : pieces_[chain.last].next) = number;
  chain.last = number;
  chain.bounds = Union(chain.bounds, piece.bounds);
  pieces_.push_back(piece);
}

std::size_t DrawList::BatchFor(const Rect& bounds, const State& state) {
  // The earliest batch that will do leaves the most room for what is drawn over this mesh.
  const std::size_t oldest = batches_.size() - std::min(passes_.back().batchCount, kLookBack);
  std::size_t chosen = batches_.size();
  // Joining batch i draws the mesh before all later batches, so the walk back stops at the first
  // batch it overlaps; that one may still be joined, as its own pieces come earlier. With batches
  // A and B, a mesh that matches A joins it only if it touches nothing in B, and otherwise starts
  // a third.
  for (std::size_t i = batches_.size(); i-- > oldest;) {
    if (batches_[i].state == state) chosen = i;
    if (i > oldest && Overlaps(chains_[i], bounds)) break;
  }
  if (chosen == batches_.size()) {
    batches_.push_back({state});
    chains_.push_back({kNowhere});
    ++passes_.back().batchCount;
  }
  return chosen;
}

bool DrawList::Overlaps(const Chain& chain, const Rect& bounds) const {
  // The chain's bounds also cover the gaps between its pieces, so they can rule an overlap out but
  // not prove it.
  if (!chain.bounds.Overlaps(bounds)) return false;
  for (int at = chain.first; at != kNoPiece; at = pieces_[at].next) {
    if (pieces_[at].bounds.Overlaps(bounds)) return true;
  }
  return false;
}

Rect DrawList::ToScreen(const Rect& world) const {
  // Whole pixels also make nearly equal clips equal, as edges at 9.8 and 10.2 both become 10, so
  // their meshes can share a batch.
  return {Rounded(world.min + offset_), Rounded(world.max + offset_)};
}

}  // namespace lanefall::inline engine
