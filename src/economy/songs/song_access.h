#pragma once

namespace lanefall::inline core {
struct SongData;
}

// What the player may do with a song, as every list shows it. The lock itself is `GlobalFunc::IsSongLocked`.
namespace lanefall::inline economy {

// The ways into a song that a card offers.
struct SongOffer {
  bool play = false;
  // Locked, but open to all while the free period lasts.
  bool freePlay = false;
  bool coins = false;
  bool ad = false;

  bool operator==(const SongOffer&) const = default;
};

// From the second launch on, a song that an ad unlocks can be bought too.
SongOffer OfferFor(const SongData& song);

// What one button that stands for a song's card asks, as the result's Next button does: nothing for an open
// song (or a locked one in the free period), the price of one that only coins unlock, else an ad.
enum class SongTerms { Free, Price, Ad };
SongTerms TermsOf(const SongData& song);

bool IsFavourite(int songId);
void SetFavourite(int songId, bool favourite);

}  // namespace lanefall::inline economy
