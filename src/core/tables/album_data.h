#pragma once

#include <string>

#include "core/tables/song_data.h"
#include "core/tables/table_manager.h"

namespace lanefall::inline core {

// A collection of songs with a page of its own.
struct AlbumData {
  int Id = 0;
  std::string AlbumName;         // text key
  std::string AlbumDescription;  // text key
  std::string AlbumIconRes;
  std::string AlbumBgRes;
  int SortId = 0;
  int AlbumType = 0;

  int Key() const { return Id; }
  void Describe(Columns& columns);
};

class AlbumDataManager : public TableManager<AlbumData, AlbumDataManager> {
 public:
  // The ip region has a table of its own.
  static std::string TableName();
};

// A song that an album holds.
struct SongAlbumData : SongData {
  int AlbumType = 0;  // `AlbumData` id

  void Describe(Columns& columns);
};

class SongAlbumDataManager : public TableManager<SongAlbumData, SongAlbumDataManager> {
 public:
  static std::string TableName() { return "Tables/SoundData_album"; }
};

}  // namespace lanefall::inline core
