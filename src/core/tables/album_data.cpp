#include "core/tables/album_data.h"

#include "core/records/record_data_mgr.h"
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

std::string AlbumDataManager::TableName() {
  return RecordDataMgr::Instance().IsInIp() ? "Tables/AlbumData_ip" : "Tables/AlbumData";
}

}  // namespace lanefall::inline core
