#include "analysis/import/diy_mgr.h"

#include "analysis/chart/diy_notes_writer.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/table_parser.h"
#include "engine/storage/files.h"
#include "support/mp3.h"
#include "support/ui_test.h"

namespace lanefall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string& Song() {
  static const std::string bytes = EncodeMp3(Drums(30.5, 120, 44100, 1));
  return bytes;
}

// A tag with a picture whose bytes look like the starts of MP3 frames.
std::string CoverTag() {
  using namespace std::string_literals;
  const std::string picture = "\0image/jpeg\0\3\0"s + SilentMp3(1).substr(0, 1000);
  const auto size = [](std::size_t bytes, int bits) {
    return std::string{0, 0, static_cast<char>(bytes >> bits), static_cast<char>(bytes & ((1 << bits) - 1))};
  };
  const std::string frame = "APIC" + size(picture.size(), 8) + "\0\0"s + picture;
  return "ID3\3\0\0"s + size(frame.size(), 7) + frame;
}

class DIYMgrTest : public UiTest {
 protected:
  static constexpr auto kRound = "a round";

  static DIYMgr& Imports() { return DIYMgr::Instance(); }
  static RecordDataMgr& Records() { return RecordDataMgr::Instance(); }

  // What the import ends in: a round, or the text of a toast.
  std::string Import(const std::string& name, const std::optional<std::string>& bytes) {
    const std::filesystem::path file = settings.device.music / (name + ".mp3");
    if (bytes) ReplaceFile(file, *bytes);
    const Node& root = UIRoot::Instance().GetNode();
    UIRoot::Instance().HideToast();
    ready = nullptr;
    Imports().onSongReady.Bind(&Imports(), [this](SongData& song) { ready = &song; });

    Imports().LoadDIYSong(AudioPathOf(file.native()));
    Imports().LoadDIYSong("file:///a second tap");
    EXPECT_TRUE(root.Get("AdWaiting").ActiveSelf());
    EXPECT_TRUE(StepUntil([] { return !Imports().IsLoading(); }, 600));
    EXPECT_FALSE(root.Get("AdWaiting").ActiveSelf());
    EXPECT_NE(root.Get("Toast").ActiveSelf(), ready != nullptr);
    return ready ? kRound : TextOf(root, "ToastText");
  }

  static std::vector<NoteData> ChartOf(std::string_view name) {
    Imports().PreLoadDIY();
    const std::string* text = Imports().LoadDIY(name);
    return text ? TableParser::ParseValue<NoteData>(*text).value() : std::vector<NoteData>{};
  }

  const SongData* ready = nullptr;
};

TEST_F(DIYMgrTest, EveryKindOfFileEndsInARoundOrSaysWhyNot) {
  constexpr auto kUnreadable = "The file is missing or unreadable";
  constexpr auto kTooShort = "Choose a song longer than 30 seconds";
  const std::string longer = EncodeMp3(Drums(36, 100, 48000));
  const struct {
    std::string name;
    std::optional<std::string> bytes;
    const char* end;
  } cases[]{
      {"mono", Song(), kRound},
      {"missing", std::nullopt, kUnreadable},
      {"48 kHz", longer, kRound},
      {"text", "These are the words of a song.\n", kUnreadable},
      {"variable", EncodeMp3(Drums(31, 90, 44100, 1), BitRate::Variable), kRound},
      {"thirty", EncodeMp3(Drums(30, 120, 44100, 1)), kTooShort},
      {"cover", CoverTag() + Song(), kRound},
      {"cut early", longer.substr(0, longer.size() / 2), kTooShort},
      {"cut late", longer.substr(0, longer.size() * 9 / 10), kRound},
      {"silence", SilentMp3(40), "No beat found in this song"},
      {"夜の歌", Song(), kRound},
      {"100% #1?.v2", Song(), kRound},
      {"..", Song(), kRound},
      {"not \xFF UTF-8", Song(), kRound},
      {std::string(235, 'x'), Song(), kRound},
  };
  std::size_t stored = 0;
  for (const auto& [name, bytes, end] : cases) {
    SCOPED_TRACE(name);
    ASSERT_EQ(Import(name, bytes), end);
    stored += ready != nullptr;
    EXPECT_EQ(DIYMgr::GetDIYList().size(), stored);
    EXPECT_EQ(ListFiles(DIYNotesWriter::Folder()).size(), stored);
    if (!ready) continue;
    EXPECT_EQ(ready->Name, name);
    const std::vector<NoteData> chart = ChartOf(ready->Note);
    ASSERT_GT(chart.size(), 35u);
    EXPECT_NEAR(chart.back().StartTime, ready->PortalOver - 1000, 1500);
  }
}

TEST_F(DIYMgrTest, AChartThatCannotBeWrittenStoresNothingAndTheNextImportWorks) {
  ReplaceFile(DIYNotesWriter::Folder(), "a file in the folder's place");
  EXPECT_EQ(Import("song", Song()), "Not enough storage space");
  EXPECT_THAT(DIYMgr::GetDIYList(), IsEmpty());

  std::filesystem::remove(DIYNotesWriter::Folder());
  ASSERT_EQ(Import("song", Song()), kRound);
  EXPECT_THAT(ready->StarProgess, ElementsAre(10065, 20130, 30195));
  EXPECT_THAT(ready->speed, testing::AnyOf(0.75f, 0.9f));
  EXPECT_EQ(ready->Hard, 3);
}

TEST_F(DIYMgrTest, AChartStaysInItsFolderAndIsFoundUnderItsSongsName) {
  const NoteData hold{.Line = 2, .StartTime = 1500, .EndTime = 1900, .Id = kHoldTileId, .Background = 3};
  ASSERT_TRUE(DIYNotesWriter::Write("../../a/b", {&hold, 1}, DIYNotesWriter::Folder()));
  EXPECT_THAT(ReadFile(settings.data / "DIYNotes/....ab.txt").value(),
              testing::EndsWith("\nLine\tId\tStartTime\tEndTime\tSoundEffects\tBackground\tChangeForm\n2\t1201\t1500\t1900\t0\t3\t0\n"));
  EXPECT_EQ(ChartOf("../../a/b").size(), 1u);
  EXPECT_THAT(ChartOf("b"), IsEmpty());
}

TEST_F(DIYMgrTest, IdsAreAFixedHashOfTheNamesUtf16) {
  EXPECT_EQ(DIYMgr::GetDIYSongId("abc"), 1099313834);
  EXPECT_EQ(DIYMgr::GetDIYSongId(""), 371857150);
  EXPECT_EQ(DIYMgr::GetDIYSongId("夜🎵"), -1804620599);
}

TEST_F(DIYMgrTest, TheListHoldsEachSongOnceAndLeavesOutWhatIsDamaged) {
  // The first of these ids only contains that of "abc".
  Records().SetRecordDataStr(RecordKey::kDIYIdList, "-1099313834_x__7_8");
  Records().SetRecordDataStr(RecordKey::kDIYDataList, R"({"songName": "cut)", 7);
  Records().SetRecordDataStr(RecordKey::kDIYDataList, R"({"songName": 5, "audioPath": ""})", 8);
  DIYData first{.songName = "abc", .audioPath = "file:///a/abc.mp3", .noteName = "abc", .audioLength = 31.1f, .speed = 0.9f};
  const DIYData second{.songName = "\"歌\""};
  DIYMgr::SaveDIYSong(first);
  DIYMgr::SaveDIYSong(second);
  first.audioPath = "file:///b/abc.mp3";
  DIYMgr::SaveDIYSong(first);
  Restart();
  EXPECT_THAT(DIYMgr::GetDIYList(), ElementsAre(first, second));
}

}  // namespace
}  // namespace lanefall
