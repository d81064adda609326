#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/keyframes.h"

namespace lanefall::inline resources {

struct ThemeData {
  int index = 0;
  Keyframes<Color> gradient = Keyframes<Color>::Constant(kWhite);
};

// Themes by style number, from the <theme>, <top> and <back> elements of the template "Theme/ThemeManager".
class ThemeManager : public Component {
 public:
  // Null while the game has no such template.
  static ThemeManager* Instance();

  // Null for a style that the list does not have.
  const ThemeData* GetTheme(int style) const { return At(themes_, style); }
  const ThemeData* GetTopTheme(int style) const { return At(tops_, style); }
  const ThemeData* GetBackTheme(int style) const { return At(backs_, style); }
  void ChangeTheme() { OnThemeChangeHandler.Raise(); }

  void Configure(Fields& fields) override;

  Event<> OnThemeChangeHandler;

 private:
  static const ThemeData* At(const std::vector<ThemeData>& list, int style);

  std::vector<ThemeData> themes_;
  std::vector<ThemeData> tops_;
  std::vector<ThemeData> backs_;
};

}  // namespace lanefall::inline resources
