#pragma once

namespace lanefall::inline ui {

// The UI root's canvases, from the back to the front. `unknown` has none.
enum class ECanvasLayer { Main, SubWindow, Popup, MessageBox, Common, Guide, unknown };

}  // namespace lanefall::inline ui
