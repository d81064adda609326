#pragma once

#include <vector>

#include "engine/scene/component.h"

// The blocks of the genre and the difficulty row. Each child of a block is a button that opens its category's
// list.
namespace lanefall::inline screens {

// Writes each genre's name into the "Text" of its button, a word to a line.
//
// Field: `codeList`, a code of `SongData::CardType` for each button.
class CardGenre : public Component {
 public:
  void Configure(Fields& fields) override;

 private:
  void OnCreate() override;
  void ShowNames();

  std::vector<int> codeList_;
};

// The buttons stand in the order of `SongData::Hard`, from 1.
class SearchHardTag : public Component {
 private:
  void OnCreate() override;
};

}  // namespace lanefall::inline screens
