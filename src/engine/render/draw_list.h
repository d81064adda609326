#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace lanefall::inline engine {

class Camera;

// One frame's drawing, ready for the renderer. The frame's own is Shared<DrawList>().
//
//   list.Begin(screenSize);
//   list.Add(mesh, node.LocalToWorld(), tint, material);  // from back to front
//   list.End();
//
// A mesh joins an earlier batch whenever nothing drawn in between overlaps it, so a list of cards costs a
// few draw calls however long it is. Once the list has grown to a frame's size, filling it allocates nothing.
class DrawList {
 public:
  // In pixels, with the alpha multiplied in. Additive drawing is an alpha of 0.
  struct PackedVertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };

  // Every pixel counts the masks that cover it. A batch touches only the pixels whose count is its depth.
  enum class StencilUse { Draw, Raise, Lower };

  // What the meshes of one draw call have in common.
  struct State {
    TexturePtr texture;
    // Null unless it has a shader of its own.
    MaterialPtr material;
    Rect clip;
    StencilUse stencil = StencilUse::Draw;
    int maskDepth = 0;

    bool operator==(const State&) const = default;
  };

  struct Batch {
    State state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  // A run of batches that go to the same place.
  struct Pass {
    // Null for the screen.
    TexturePtr target;
    Color background;
    std::size_t firstBatch = 0;
    std::size_t batchCount = 0;
  };

  // Empties the list. The background is the main camera's, or black.
  void Begin(Vec2 screenSize);
  // What is added from now on takes the camera's offset and target; null is the plain screen again.
  // Not to be called inside a clip or a mask.
  void SetCamera(const Camera* camera);

  // `tint` multiplies the vertex colours. What is wholly clear or outside the clip is dropped.
  void Add(const Mesh& mesh, const Affine& toWorld, Color tint = kWhite,
           const MaterialPtr& material = nullptr);

  // Until the matching pop, nothing is drawn outside this rectangle of the world.
  void PushClip(const Rect& rect);
  void PopClip();
  // The part of the world that can be drawn to just now; there is no need to build what lies outside it.
  Rect Clip() const;

  // Until the matching pop, nothing is drawn where the texture of `shape` is less than half opaque.
  // The shape itself is not shown.
  void PushMask(const Mesh& shape, const Affine& toWorld);
  void PopMask();
  int MaskDepth() const { return static_cast<int>(masks_.size()); }

  void End();

  // The finished list.

  Vec2 ScreenSize() const { return screenSize_; }
  Color Background() const { return background_; }
  std::span<const PackedVertex> Vertices() const { return vertices_; }
  std::span<const std::uint32_t> Indices() const { return indices_; }
  // One draw call each.
  std::span<const Batch> Batches() const { return batches_; }
  std::span<const Pass> Passes() const { return passes_; }

 private:
  static constexpr int kNoPiece = -1;

  // The triangles of one mesh.
  struct Piece {
    Rect bounds;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int next = kNoPiece;
  };
  // The pieces of the batch with the same number.
  struct Chain {
    Rect bounds;
    int first = kNoPiece;
    int last = kNoPiece;
  };
  struct Mask {
    Piece piece;
    State state;
  };

  struct Paint;

  // Gives a piece of no triangles when none would show. `inside` tells whether the clip leaves the whole of
  // it.
  Piece Pack(const Mesh& mesh, Affine toWorld, const Paint& paint, const Rect& clip, bool* inside = nullptr);
  void Place(const Piece& piece, const State& state);
  std::size_t BatchFor(const Rect& bounds, const State& state);
  bool Overlaps(const Chain& chain, const Rect& bounds) const;
  Rect ToScreen(const Rect& world) const;

  Vec2 screenSize_{};
  Color background_ = kBlack;
  Vec2 offset_{};
  std::vector<Rect> clips_;
  std::vector<Mask> masks_;

  std::vector<Piece> pieces_;
  std::vector<Chain> chains_;
  std::vector<std::uint32_t> pieceIndices_;

  std::vector<PackedVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  std::vector<Pass> passes_;
};

}  // namespace lanefall::inline engine
