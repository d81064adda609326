/*
 * Runs song imports from the audio file to the stored result, and reads stored songs back. An
 * import leaves three things that must agree: the song handed to onSongReady, a record in
 * RecordDataMgr and a chart file in the folder of DIYNotesWriter. Import starts one and steps the
 * game until it ends, and ChartOf reads the chart back by name. Other tests write records by hand,
 * or call Restart so that the list has to come from what was stored.
 */
#include "analysis/import/diy_mgr.h"

#include <limits>

#include <sys/stat.h>

#include "analysis/chart/diy_notes_writer.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/table_parser.h"
#include "engine/storage/files.h"
#include "support/song_files.h"
#include "support/ui_test.h"

namespace lanefall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DIYMgrTest : public UiTest {
 protected:
  static DIYMgr& Imports() { return DIYMgr::Instance(); }
  static RecordDataMgr& Records() { return RecordDataMgr::Instance(); }

  // What the import ends in: a round, or the text of a toast.
  std::string Import(const std::string& name, const std::optional<std::string>& bytes) {
    const std::filesystem::path file = settings.device.music / (name + ".mp3");
    // Without bytes no file is written, which makes the case of a missing song.
    if (bytes) ReplaceFile(file, *bytes);
    const Node& root = UIRoot::Instance().GetNode();
    // Several imports run in one test, so the toast and the song of the last one are cleared
    // first; otherwise the check that exactly one of them appears could pass or fail on old state.
    UIRoot::Instance().HideToast();
    ready = nullptr;
    Imports().onSongReady.Bind(&Imports(), [this](SongData& song) { ready = &song; });

    Imports().LoadDIYSong(AudioPathOf(file.native()));
    // This request arrives while the first is still loading and must not displace it: the outcome
    // checked below is that of the first file.
    Imports().LoadDIYSong("file:///a second tap");
    EXPECT_TRUE(root.Get("AdWaiting").ActiveSelf());
    EXPECT_TRUE(StepUntil([] { return !Imports().IsLoading(); }, 600));
    EXPECT_FALSE(root.Get("AdWaiting").ActiveSelf());
    EXPECT_NE(root.Get("Toast").ActiveSelf(), ready != nullptr);
    return ready ? std::string(kRound) : TextOf(root, "ToastText");
  }

  // An empty result stands for a chart that was not found. Text that is found but cannot be parsed
  // makes value() throw, so it fails the test instead of passing for an absent chart. PreLoadDIY
  // runs on each call, as tests write charts in between.
  static std::vector<NoteData> ChartOf(std::string_view name) {
    Imports().PreLoadDIY();
    const std::string* text = Imports().LoadDIY(name);
    return text ? TableParser::ParseValue<NoteData>(*text).value() : std::vector<NoteData>{};
  }

  // Not owned: points to the song that the last import handed out, and stays null if that import
  // ended in a toast.
  const SongData* ready = nullptr;
};

TEST_F(DIYMgrTest, EveryKindOfFileEndsInARoundOrSaysWhyNot) {
  std::vector<SongFile> cases = KindsOfSongFile();
  cases.push_back({"missing", std::nullopt, kUnreadable});
  // Names that are hard on paths: characters with a meaning in URLs, dots alone, bytes that are
  // not UTF-8, and 235 letters, which with the extension make 239 bytes of the 255 that common
  // file systems allow.
  for (const std::string& name :
       std::vector<std::string>{"100% #1?.v2", "..", "not \xFF UTF-8", std::string(235, 'x')})
    cases.push_back({name, SongBytes(), kRound});
  // Counts the imports that gave a round. The list and the chart folder must both grow by one with
  // each of these and stay as they are after a failure.
  std::size_t stored = 0;
  for (const auto& [name, bytes, end] : cases) {
    SCOPED_TRACE(name);
    ASSERT_EQ(Import(name, bytes), end);
    stored += ready != nullptr;
    EXPECT_EQ(DIYMgr::GetDIYList().size(), stored);
    EXPECT_EQ(ListFiles(DIYMgr::DIYNotePath()).size(), stored);
    if (!ready) continue;
    EXPECT_EQ(ready->Name, name);
    const std::vector<NoteData> chart = ChartOf(ready->Note);
    ASSERT_GT(chart.size(), 35u);
    // The last note may lie from 2.5 seconds before PortalOver to half a second after it.
    EXPECT_NEAR(chart.back().StartTime, ready->PortalOver - 1000, 1500);
  }
}

TEST_F(DIYMgrTest, AChartThatCannotBeWrittenStoresNothingAndTheNextImportWorks) {
  // A regular file where the folder belongs makes the chart impossible to write. No record may be
  // left then, or the list would name a song without a chart.
  ReplaceFile(DIYNotesWriter::Folder(), "a file in the folder's place");
  EXPECT_EQ(Import("song", SongBytes()), "Not enough storage space");
  EXPECT_THAT(DIYMgr::GetDIYList(), IsEmpty());

  std::filesystem::remove(DIYNotesWriter::Folder());
  ASSERT_EQ(Import("song", SongBytes()), kRound);
  EXPECT_THAT(ready->StarProgess, ElementsAre(10065, 20130, 30195));
  EXPECT_THAT(ready->speed, testing::AnyOf(0.75f, 0.9f));
  EXPECT_EQ(ready->Hard, 3);
}

TEST_F(DIYMgrTest, AChartStaysInItsFolderAndIsFoundUnderItsSongsName) {
  // The arguments are not in the order of the file's columns: the id comes fourth here and second
  // in the file, after the line.
  const noteStruct hold(2, 1500, 1900, kHoldTileId, 0, 3, 0);
  ASSERT_TRUE(DIYNotesWriter::write("../../a/b", {&hold, 1}, DIYNotesWriter::Folder()));
  // The slashes are dropped from the name and the dots kept, so "../../a/b" becomes "....ab" and
  // cannot lead out of the folder.
  EXPECT_THAT(ReadFile(settings.data / "DIYNotes/....ab.txt").value(),
              testing::EndsWith("\nLine\tId\tStartTime\tEndTime\tSoundEffects\tBackground\tChangeForm\n2\t120"
                                "1\t1500\t1900\t0\t3\t0\n"));
  EXPECT_EQ(ChartOf("../../a/b").size(), 1u);
  // The chart answers to the full name, not to the last part of its path.
  EXPECT_THAT(ChartOf("b"), IsEmpty());
}

// The charts are the game's own: one that was made a link to a chart outside, or a pipe, is no chart.
TEST_F(DIYMgrTest, AChartThatIsALinkOrAPipeIsNotRead) {
  const noteStruct hold(2, 1500, 1900, kHoldTileId, 0, 3, 0);
  const std::filesystem::path outside = temp.Path() / "outside";
  ASSERT_TRUE(DIYNotesWriter::write("theirs", {&hold, 1}, outside));
  ASSERT_TRUE(DIYNotesWriter::write("ours", {&hold, 1}, DIYNotesWriter::Folder()));
  std::filesystem::create_symlink(outside / DIYNotesWriter::FileName("theirs"),
                                  DIYNotesWriter::Folder() / DIYNotesWriter::FileName("link"));
  // Opening a pipe for reading normally blocks until something opens it for writing, so a loader
  // that took it for a file could hang here.
  ASSERT_EQ(mkfifo((DIYNotesWriter::Folder() / DIYNotesWriter::FileName("pipe")).c_str(), 0644), 0);
  // Shows that this same note is read from a regular file, so the two empty results come from the
  // kind of file and not from the content.
  EXPECT_EQ(ChartOf("ours").size(), 1u);
  EXPECT_THAT(ChartOf("link"), IsEmpty());
  EXPECT_THAT(ChartOf("pipe"), IsEmpty());
}

// The extension is compared without regard to case, subfolders are searched too, and exclude turns
// the choice around.
TEST_F(DIYMgrTest, FilesAreChosenOrLeftOutByTheirExtension) {
  const std::filesystem::path folder = temp.Path() / "files";
  for (const char* name : {"a.TXT", "deep/b.mp3"}) ReplaceFile(folder / name, "");
  EXPECT_THAT(DIYMgr::GetSpecifyFilesInFolder(folder, {".txt"}), ElementsAre(folder / "a.TXT"));
  EXPECT_THAT(DIYMgr::GetSpecifyFilesInFolder(folder, {".txt"}, /*exclude=*/true),
              ElementsAre(folder / "deep/b.mp3"));
}

// Records are stored under these ids, so a changed hash would no longer find the songs already
// saved. The last name has three UTF-16 units, as the note sign takes a surrogate pair; ids may be
// negative.
TEST_F(DIYMgrTest, IdsAreAFixedHashOfTheNamesUtf16) {
  EXPECT_EQ(DIYMgr::GetDIYSongId("abc"), 1099313834);
  EXPECT_EQ(DIYMgr::GetDIYSongId(""), 371857150);
  EXPECT_EQ(DIYMgr::GetDIYSongId("夜🎵"), -1804620599);
}

TEST_F(DIYMgrTest, TheListHoldsEachSongOnceAndLeavesOutWhatIsDamaged) {
  // The first of these ids only contains that of "abc".
  Records().SetRecordDataStr(RecordKey::kDIYIdList, "-1099313834_x__7_8");
  // Record 7 breaks off inside a string and record 8 has a number for its name. The id list also
  // holds a piece that is no number and an empty one; none of them may stop the songs saved below
  // from being listed.
  Records().SetRecordDataStr(RecordKey::kDIYDataList, R"({"songName": "cut)", 7);
  Records().SetRecordDataStr(RecordKey::kDIYDataList, R"({"songName": 5, "audioPath": ""})", 8);
  DIYData first{.songName = "abc",
                .audioPath = "file:///a/abc.mp3",
                .noteName = "abc",
                .audioLength = 31.1f,
                .speed = 0.9f};
  const DIYData second{.songName = "\"歌\""};
  DIYMgr::SaveDIYSong(first);
  DIYMgr::SaveDIYSong(second);
  first.audioPath = "file:///b/abc.mp3";
  // Saving the same name again replaces the record but keeps its place: the new path shows up, and
  // the song still stands before the second.
  DIYMgr::SaveDIYSong(first);
  Restart();
  EXPECT_THAT(DIYMgr::GetDIYList(), ElementsAre(first, second));
}

TEST_F(DIYMgrTest, ASongWhoseFileNameIsNotUtf8KeepsItsFileAndIdAfterARestart) {
  const std::string name = "Caf\xE9 \xFF";
  ASSERT_EQ(Import(name, SongBytes()), kRound);
  const int id = ready->SongId;
  // Drops what is held in memory, so the name and path below must have survived being written as
  // JSON, which cannot hold such bytes as they are.
  Restart();
  const std::vector<DIYData> songs = DIYMgr::GetDIYList();
  ASSERT_EQ(songs.size(), 1u);
  EXPECT_EQ(songs[0].songName, name);
  EXPECT_TRUE(songs[0].AudioExists());
  EXPECT_EQ(DIYMgr::CreateSongDataFromDIY(songs[0]).SongId, id);
}

// As an older version stored it, with U+FFFD in place of the bytes.
TEST_F(DIYMgrTest, AnOlderRecordOfSuchASongFindsItsFileByTheIdItWasStoredUnder) {
  const std::filesystem::path music = settings.device.music;
  // Two of these are decoys: one has a plain letter where the record has U+FFFD, the other a
  // different extension.
  for (const char* file : {"Caf\xE9.mp3", "Cafe.mp3", "Caf\xE9.ogg"}) ReplaceFile(music / file, SongBytes());
  // The id was made from the real bytes, so it can tell the right file from others whose names
  // read alike once the bytes are replaced.
  const int id = DIYMgr::GetDIYSongId("Caf\xE9");
  const std::string path = AudioPathOf((music / "Caf\uFFFD.mp3").native());
  Records().SetRecordDataStr(RecordKey::kDIYIdList, std::to_string(id));
  Records().SetRecordDataStr(
      RecordKey::kDIYDataList,
      R"({"songName":"Caf\ufffd","audioPath":")" + path +
          R"(","noteName":"Caf\ufffd","authorName":"","audioLength":31.0,"flag":false,"speed":null})",
      id);
  const std::vector<DIYData> songs = DIYMgr::GetDIYList();
  ASSERT_EQ(songs.size(), 1u);
  EXPECT_EQ(songs[0].songName, "Caf\xE9");
  EXPECT_EQ(songs[0].noteName, "Caf\xE9");
  EXPECT_EQ(FileOfAudioPath(songs[0].audioPath), (music / "Caf\xE9.mp3").native());
  EXPECT_EQ(songs[0].audioLength, 31);
}

// Albums in an older encoding are as common: there the folders' names lost their bytes, and the song's own
// name may have kept them all. Folders whose names read alike are all looked in.
TEST_F(DIYMgrTest, AnOlderRecordFindsItsFileInAFolderWhoseNameIsNotUtf8) {
  const std::filesystem::path music = settings.device.music;
  // The first folder reads like the recorded one but lacks the song, so the search must go on to
  // the next. The last holds a song of that name, but its folders do not match the record.
  for (const char* file :
       {"Alb\xFE/Disc \xE9/Snow.mp3", "Alb\xFF/Disc \xE9/Rain.mp3", "Albx/Disc x/Rain.mp3"})
    ReplaceFile(music / file, SongBytes());
  const int id = DIYMgr::GetDIYSongId("Rain");
  const std::string path = AudioPathOf((music / "Alb\uFFFD/Disc \uFFFD/Rain.mp3").native());
  Records().SetRecordDataStr(RecordKey::kDIYIdList, std::to_string(id));
  Records().SetRecordDataStr(
      RecordKey::kDIYDataList,
      R"({"songName":"Rain","audioPath":")" + path +
          R"(","noteName":"Rain","authorName":"","audioLength":31.0,"flag":false,"speed":1.0})",
      id);
  const std::vector<DIYData> songs = DIYMgr::GetDIYList();
  ASSERT_EQ(songs.size(), 1u);
  EXPECT_EQ(songs[0].songName, "Rain");
  EXPECT_EQ(FileOfAudioPath(songs[0].audioPath), (music / "Alb\xFF/Disc \xE9/Rain.mp3").native());
  EXPECT_TRUE(songs[0].AudioExists());
}

// JSON has no infinity and no NaN, so an infinite length becomes the largest float of its sign and
// NaN becomes 0. All else must read back equal, including bytes that are not UTF-8.
TEST(DIYData, WritesOnlyWhatReadsBackExactly) {
  const float largest = std::numeric_limits<float>::max();
  const struct {
    DIYData song;
    float audioLength;
  } cases[]{
      {{.songName = "歌", .audioPath = "file:///歌.mp3", .noteName = "歌", .audioLength = 31.5f}, 31.5f},
      {{.songName = "\xFF\xFE", .audioPath = "file:///x/\xC3.mp3", .authorName = "\x80"}, 0},
      {{.songName = "a", .audioPath = "", .audioLength = std::numeric_limits<float>::infinity()}, largest},
      {{.songName = "a", .audioPath = "", .audioLength = -std::numeric_limits<float>::infinity()}, -largest},
      {{.songName = "a", .audioPath = "", .audioLength = std::numeric_limits<float>::quiet_NaN()}, 0},
  };
  for (const auto& [song, audioLength] : cases) {
    SCOPED_TRACE(song.songName);
    const std::string json = song.ToJson();
    const std::optional<DIYData> read = DIYData::FromJson(json);
    ASSERT_TRUE(read);
    DIYData expected = song;
    expected.audioLength = audioLength;
    EXPECT_EQ(*read, expected);
    // Writing the record that was read gives the same text, so saving repeatedly does not alter
    // it.
    EXPECT_EQ(read->ToJson(), json);
  }
  // A record in UTF-8 is written as it always was.
  EXPECT_EQ(
      cases[0].song.ToJson(),
      R"({"songName":"歌","audioPath":"file:///歌.mp3","noteName":"歌","authorName":"","audioLength":31.5,)"
      R"("flag":false,"speed":0.0})");
  // Numbers beyond a float, and those that an older version wrote as null, still give the song.
  const auto beyond = DIYData::FromJson(R"({"songName":"a","audioPath":"","audioLength":1e39,"speed":null})");
  ASSERT_TRUE(beyond);
  EXPECT_EQ(beyond->audioLength, largest);
  EXPECT_EQ(beyond->speed, 0);
  // A name without an audio path is no song, whereas the record above lacked the note and author
  // names and was accepted.
  EXPECT_FALSE(DIYData::FromJson(R"({"songName":"a"})"));
  EXPECT_FALSE(DIYData::FromJson("[1]"));
}

}  // namespace
}  // namespace lanefall
