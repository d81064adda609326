#include "core/tables/album_data.h"

namespace lanefall::inline core {

void AlbumData::Describe(Columns& columns) {
  columns.Add("Id", Id)
      .Add("AlbumName", AlbumName)
      .Add("AlbumDescription", AlbumDescription)
      .Add("AlbumIconRes", AlbumIconRes)
      .Add("AlbumBgRes", AlbumBgRes)
      .Add("SortId", SortId)
      .Add("AlbumType", AlbumType);
}

void SongAlbumData::Describe(Columns& columns) {
  SongData::Describe(columns);
  columns.Add("AlbumType", AlbumType);
}

}  // namespace lanefall::inline core
