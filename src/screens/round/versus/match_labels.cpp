/*
 * Finds a head's sprite by name among the skin images and hands a value to its caption key as the
 * one argument. A label without a LocalizationText is given one, so plain text nodes will do.
 */
#include "screens/round/versus/match_labels.h"

#include "core/const.h"
#include "engine/toolkit/image.h"
#include "play/versus/match_records.h"
#include "resources/sprite_mgr.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

void ShowHead(Node& picture, std::string_view headIcon) {
  picture.Require<Image>().SetSprite(SpriteMgr::Instance().GetSprite(Const::SkinImage, headIcon));
}

void ShowFigure(Node& label, std::string_view captionKey, std::string value) {
  label.GetOrAddComponent<LocalizationText>().SetKey(captionKey, {std::move(value)});
}

void ShowOwnWinRate(Node& label) { ShowFigure(label, "winrate", fmt::format("{}%", WinPercent())); }

}  // namespace lanefall::inline screens
