#include "core/tables/song_data.h"

namespace lanefall::inline core {
namespace {

const Columns::Enumeration kSongDataUnlockTypeNames{"SongDataUnlockType",
                                                    {{"Free", 0}, {"Coin", 1}, {"Ad", 2}, {"CoinAndAd", 3}}};

}  // namespace

void SongData::Describe(Columns& columns) {
  columns.Add("SongId", SongId)
      .Add("SortId", SortId)
      .Add("Name", Name)
      .Add("Author", Author)
      .Add("Cover", Cover)
      .Add("Reward", Reward)
      .Add("UnlockType", UnlockType, kSongDataUnlockTypeNames)
      .Add("UnlockNum", UnlockNum)
      .Add("Scene", Scene)
      .Add("Note", Note)
      .Add("File", File)
      .Add("Hard", Hard)
      .Add("StarProgess", StarProgess)
      .Add("PortalOver", PortalOver)
      .Add("TryStart", TryStart)
      .Add("TryEnd", TryEnd)
      .Add("TotalHitCount", TotalHitCount)
      .Add("Tag", Tag)
      .Add("isDiy", isDiy)
      .Add("bpm", bpm)
      .Add("speed", speed)
      .Add("Section", Section)
      .Add("HideSectionOnRecommondOn", HideSectionOnRecommondOn)
      .Add("SongType", SongType)
      .Add("CardType", CardType)
      .Add("offset", offset)
      .Add("OrignSortID", OrignSortID);
}

}  // namespace lanefall::inline core
