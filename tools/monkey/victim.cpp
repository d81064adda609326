/*
 * Lives a short life in the game that may be killed at any moment, and tells its progress through
 * a pipe in lines of a name and a number. Testimony::Hear gathers such lines, and the Start of a
 * later life compares them with what it finds in storage. LiveAsVictim keeps the order: Start
 * checks before anything is changed by play, Shop and Download follow, and Win takes the song that
 * Download returns.
 */
#include "monkey/victim.h"

#include <ranges>

#include <unistd.h>

#include "core/const.h"
#include "core/global_func.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "economy/props/props_mgr.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "monkey/watch.h"
#include "platform/folders.h"
#include "play/round/game_logic.h"
#include "resources/resource_manager.h"

namespace lanefall::monkey {
namespace fs = std::filesystem;
namespace {

using Amounts = std::map<std::string, long>;

constexpr auto kPhase = "phase", kWealth = "wealth";
constexpr int kFortune = 100'000'000, kStarsForEveryProp = 100;
// Enough to keep the victim buying for long enough to be struck at it.
constexpr int kPacksBought = 60;

// The coins and the price of all that they have bought. Shopping does not change it.
long Wealth() {
  long wealth = RecordDataMgr::Instance().Game_Coin();
  for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
    if (GlobalFunc::IsSongUnlocked(song.SongId)) wealth += song.UnlockNum;
  }
  for (const SkinData* skin : RoleSkinMgr::SortedSkins()) {
    if (OfferOf(*skin) == SkinOffer::Coins && !RoleSkinMgr::Instance().IsLocked(*skin))
      wealth += skin->ConsumptionNumber;
  }
  for (const PropData* prop : PropsMgr::SortedProps()) {
    // Multiplied before it is divided: with a price of 100 and a CoinSum of 5, three props count
    // for 60, where 3 / 5 would have made them nothing.
    wealth += long{PropsMgr::Instance().GetPropsCount(prop)} * prop->Price / prop->CoinSum;
  }
  return wealth;
}

Amounts StoredAmounts() {
  using namespace RecordKey;
  Amounts amounts{{kWealth, Wealth()}};
  for (const auto& [key, value] : Shared<Preferences>().All()) {
    // These amounts are expected only to grow, so a smaller one in a later life means a loss.
    for (const char* rising : {kStar, kGamePlayStatistics, kSongBestScore, kSongStarList, kUnlockSongList,
                               kUnlockRoleSkinList, kGetPropsItemList}) {
      // Takes the key itself or the key with an underscore and more, such as a number. The
      // underscore keeps out other keys that merely begin alike.
      const bool matches = key == rising || key.starts_with(std::string(rising) + '_');
      if (matches) amounts[key] = std::get<int>(value);
    }
  }
  return amounts;
}

fs::path CachedSongs() { return Shared<Folders>().data / "vercache/resources" / Const::SongPath; }

fs::path CachedFile(const SongData& song) { return CachedSongs() / (song.File + ".mp3"); }

// The size of each downloaded song. Throws when one is not what the server has.
Amounts DownloadedSongs() {
  Amounts sizes;
  const fs::path served = Shared<Folders>().serverTree / "android/resources" / Const::SongPath;
  // A download cut short ends in .temp and is not listed, so only finished songs are compared.
  for (const fs::path& file : ListFiles(CachedSongs(), {".mp3"})) {
    if (ReadFile(file) != ReadFile(served / file.filename()))
      throw std::runtime_error(file.string() + " is damaged");
    sizes[file.filename()] = fs::file_size(file);
  }
  return sizes;
}

class Victim {
 public:
  Victim(const Settings& settings, int pipe) : driver_(settings), pipe_(pipe) {}

  void Start(const Testimony& before) {
    Preferences& save = Shared<Preferences>();
    // Nothing was told before, so this is a first life, and it is given its means before the game
    // reads them.
    if (before.stored.empty()) {
      save.SetInt(RecordKey::kIsGuideFinish, 1);
      save.SetInt(RecordKey::kCoin, kFortune);
      save.SetInt(RecordKey::kStar, kStarsForEveryProp);
    }
    driver_.UntilShown("MainWnd");
    if (save.SetAsideFile() || save.Failing()) throw std::runtime_error("the save is damaged");

    Amounts found = StoredAmounts();
    found.merge(DownloadedSongs());
    for (const auto& [name, amount] : before.stored) {
      const bool exact = name == kWealth && before.phase == Phase::Purchase;
      // In a purchase coins turn into goods of the same price, so wealth has to match exactly.
      // Elsewhere something may have been stored after the last word, so more is accepted: 100
      // told and 120 found passes, 80 does not. A name that is gone reads as zero.
      if (exact ? found[name] != amount : found[name] < amount) {
        throw std::runtime_error(fmt::format("{} was {} and is now {}", name, amount, found[name]));
      }
    }
    Enter(Phase::Other);
    Tell(found);
  }

  void Shop() {
    const std::vector<const PropData*> props = PropsMgr::SortedProps();
    // The phase is told before the first purchase, so a kill during any of them is judged by the
    // exact rule.
    Enter(Phase::Purchase);
    for (int pack = 0; pack < kPacksBought; ++pack) {
      PropsMgr::Instance().BuyPack(*props[pack % props.size()]);
      // Songs are bought after packs 5, 25 and 45 and a skin after pack 30, counted from zero.
      if (pack % 20 == 5) BuySong();
      if (pack == kPacksBought / 2) BuySkin();
      Tell(StoredAmounts());
    }
    Enter(Phase::Other);
  }

  // The first song that the device lacks, which is also the one whose download was cut short.
  int Download() {
    const auto songs = SongDataManager::Instance().GetAllItem() | std::views::reverse;
    const auto missing =
        std::ranges::find_if(songs, [](const SongData& song) { return !fs::exists(CachedFile(song)); });
    // When no song is missing, the last of the table is loaded again.
    const SongData& song = missing == songs.end() ? songs.front() : *missing;

    Enter(Phase::Download);
    // A kill just after the last byte leaves nothing to resume: the server refuses, and the next try starts
    // over.
    const bool resumes = fs::exists(CachedFile(song) += ".temp");
    // A second try is allowed only where a partial file was there at the start; without one, the
    // first failure counts.
    if (!Load(song) && !(resumes && Load(song))) throw std::runtime_error(song.File + " did not load");
    Enter(Phase::Other);
    Tell(DownloadedSongs());
    return song.SongId;
  }

  void Win(int songId) {
    // The result of a song that is locked is forgotten on purpose.
    GlobalFunc::MarkSongUnlocked(songId);
    drive::LoadSong(driver_, songId);
    driver_.Play(kSecondsPlayed);
    // Told after the play and before the ending, so that what the result stores falls in this
    // phase.
    Enter(Phase::Result);
    GameDataMgr::Instance().SetGameStar(GameDataMgr::kMostStars - 1);
    GameLogic::Instance().OnGameEnding(true);
    const auto ended = [this] {
      // Told at each step rather than once at the end, so each amount is on record soon after it
      // is stored.
      Tell(StoredAmounts());
      return drive::FindShown("ResultWnd");
    };
    if (!driver_.StepUntil(ended)) throw std::runtime_error("no result came");
    Enter(Phase::Other);
    Watch::CheckState();
  }

 private:
  static constexpr double kSecondsPlayed = 6;

  bool Load(const SongData& song) {
    // Shared with the callback, which may still come after StepUntil has given up and this method
    // has returned. No value means no answer yet; false means that the load failed.
    const auto answer = std::make_shared<std::optional<bool>>();
    ResourceManager::Instance().LoadAudio(song.File,
                                          [answer](AudioClipPtr clip) { *answer = clip != nullptr; });
    return driver_.StepUntil([&] { return answer->has_value(); }) && **answer;
  }

  static void BuySong() {
    for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
      if (song.UnlockNum > 0 && GlobalFunc::BuySongWithCoins(song)) return;
    }
  }

  static void BuySkin() {
    for (const SkinData* skin : RoleSkinMgr::SortedSkins()) {
      if (OfferOf(*skin) == SkinOffer::Coins && RoleSkinMgr::Instance().BuyWithCoins(*skin)) return;
    }
  }

  void Enter(Phase phase) { Say(kPhase, static_cast<int>(phase)); }

  void Tell(const Amounts& amounts) {
    for (const auto& [name, amount] : amounts) {
      // Only changes are told. A new name starts at zero, so a first amount of zero is left out,
      // which Start would read as zero anyway.
      if (std::exchange(told_[name], amount) != amount) Say(name, amount);
    }
  }

  // A pipe takes so short a line whole or not at all.
  void Say(std::string_view name, long amount) const {
    const std::string line = fmt::format("{} {}\n", name, amount);
    // Written without a buffer in the process, so a line already sent survives a kill.
    if (write(pipe_, line.data(), line.size()) < 0) throw std::runtime_error("nobody listens");
  }

  drive::Driver driver_;
  int pipe_;
  Amounts told_;
};

}  // namespace

std::string_view ToString(Phase phase) {
  // The words have to stand in the order of the enumerators.
  return std::array{"other moments", "purchases", "downloads", "results"}[static_cast<int>(phase)];
}

bool Testimony::Hear(std::FILE* words) {
  char name[128];
  long amount = 0;
  // A name may have no spaces and at most 127 characters. The end of the stream or a torn line
  // gives false; a repeated name replaces its earlier amount.
  if (std::fscanf(words, "%127s %ld", name, &amount) != 2) return false;
  if (name == std::string_view(kPhase)) {
    phase = static_cast<Phase>(amount);
  } else {
    stored[name] = amount;
  }
  return true;
}

int LiveAsVictim(const Settings& settings, const Testimony& before, int pipe) {
  try {
    Victim victim(settings, pipe);
    victim.Start(before);
    victim.Shop();
    victim.Win(victim.Download());
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // The phase named here is the one in which the life before this one ended.
    fmt::print(stderr, "after a kill in {}: {}\n", ToString(before.phase), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace lanefall::monkey
