#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/toolkit/recycling_list.h"

namespace lanefall::inline core {
struct AlbumData;
}

// The albums as tiles, three in a row. A tap on one opens its window.
namespace lanefall::inline screens {

// One tile. Without an album it promises more to come.
class SongAlbumItem : public Component {
 public:
  void Init(const AlbumData* album);

 private:
  void OnCreate() override;
  void OnImageBtnClick();

  const AlbumData* aData_ = nullptr;
};

// One row, whose children are its tiles.
class SongAlbumList : public Component {
 public:
  static constexpr int kTiles = 3;
  static constexpr float kHeight = 335;

  // Shows the first of the entries, and hides the tiles that are left over. Under the home window's coins
  // tab the tiles stand wider apart; a row drawn smaller draws them closer.
  void Init(std::span<const AlbumData* const> entries, float scale);

 private:
  // Where the template puts each tile, once it is known.
  std::optional<std::array<float, kTiles>> places_;
};

// The whole grid, from the top of its node down; it does not scroll. It may be a list's cell, as in the
// template "UIPrefabs/PrebfabsItem/AlbumPackageItem", or stand on any node 1080 units wide.
class AlbumPackageList : public ListCell {
 public:
  void InitData();
  // Of all its rows.
  static float Height();

 protected:
  float scale = 1;

 private:
  std::vector<Ref<SongAlbumList>> rows_;
};

// The same, a little smaller, for the search page's row, which is 1020 units wide.
class AlbumSearchRoot : public AlbumPackageList {
 public:
  AlbumSearchRoot() { scale = 0.95f; }
  void Init() { InitData(); }
};

}  // namespace lanefall::inline screens
