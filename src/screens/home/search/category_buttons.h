#pragma once

#include "engine/scene/component.h"

// The buttons in the blocks of the genre and the difficulty row. Each opens its category's list.
namespace lanefall::inline screens {

// A genre's button, which writes the genre's name into its child "Text", a word to a line.
//
// Field: `code`, as in `SongData::CardType`.
class CardGenre : public Component {
 public:
  void Configure(Fields& fields) override;

 private:
  void OnCreate() override;
  void ShowName();

  int code_ = 0;
};

// A difficulty's button.
//
// Field: `hard`, as `SongData::Hard`.
class SearchHardTag : public Component {
 public:
  void Configure(Fields& fields) override;

 private:
  void OnCreate() override;

  int hard_ = 0;
};

}  // namespace lanefall::inline screens
