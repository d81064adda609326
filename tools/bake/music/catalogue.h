#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/tables/song_data.h"

namespace lanefall::bake {

// The codes of a song's `CardType`.
enum Genre { kPop = 1, kClassic, kEdm, kRock, kKpop, kNostalgia, kJpop, kAcg, kMug, kRnb };

struct Song {
  SongData row;  // as far as the catalogue decides it
  std::filesystem::path score;
  int album = 0;
  bool listed = false;  // else only its album holds it
};

struct Album {
  int id = 0;
  std::string nameKey;
  int line = 0;

  std::string DescriptionKey() const { return nameKey + "_about"; }
};

// The first song is the one that a newcomer plays at once.
struct Catalogue {
  std::vector<Song> songs;
  std::vector<Album> albums;
};

// Reads catalogue.tsv and albums.tsv of that folder.
Catalogue ReadCatalogue(const std::filesystem::path& folder);

// Throws at a row of content/tables that names a song which not every player has: in the head-to-head pools,
// the blind box's list or the star milestones.
void CheckSongReferences(const Catalogue& catalogue, const std::filesystem::path& content);

}  // namespace lanefall::bake
