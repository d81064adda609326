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
  const ThemeData* GetTheme(int style) const { return At(ThemeList, style); }
  const ThemeData* GetTopTheme(int style) const { return At(TopList, style); }
  const ThemeData* GetBackTheme(int style) const { return At(BackList, style); }
  void ChangeTheme() { OnThemeChangeHandler.Raise(); }

  void Configure(Fields& fields) override;

  Event<> OnThemeChangeHandler;
  std::vector<ThemeData> ThemeList;
  std::vector<ThemeData> TopList;
  std::vector<ThemeData> BackList;

 private:
  static const ThemeData* At(const std::vector<ThemeData>& list, int style);
};

}  // namespace lanefall::inline resources
