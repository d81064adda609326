#pragma once

#include <string>
#include <string_view>

namespace lanefall::inline core {

// What the core needs of the floors above it. The application provides each, as in
// Provide<TextSource>(...); while one is missing the core behaves as if it had nothing to offer.

// The texts already loaded: tables, charts and the language file.
class TextSource {
 public:
  virtual ~TextSource() = default;
  // The text of this name, to which ".txt" is added when it is missing; null when it is not loaded.
  virtual const std::string* LoadText(std::string_view name) = 0;
  // The same text as it shipped with the game, whatever was downloaded since; null when none did.
  virtual const std::string* LoadShippedText(std::string_view) { return nullptr; }
  // The loaded text of this name has been read as a table: it becomes the device's last good copy, which
  // lasts across starts until another is read so.
  virtual void KeepGoodText(std::string_view) {}
  // That copy; null when there is none.
  virtual const std::string* LoadGoodText(std::string_view) { return nullptr; }
};

// What props and the blind box add to a round.
class RoundBonuses {
 public:
  virtual ~RoundBonuses() = default;
  // The stock of the extra-life prop if that is the prop in use, else 0.
  virtual int ExtraLives() = 0;
  // Lowers that stock, not below 0; does nothing when another prop, or none, is in use.
  virtual void RemoveExtraLives(int count) = 0;
  virtual bool IsDoubleCoinPropInUse() = 0;
  // The blind box's double-coin period is running.
  virtual bool IsDoubleTime() = 0;
};

}  // namespace lanefall::inline core
