#pragma once

#include "engine/toolkit/recycling_list.h"
#include "screens/chooser/thumbnails.h"
#include "ui/window/window.h"

namespace lanefall::inline screens {

// What the player sees of the platform's `FileChooser`: a grid of their pictures, or a list of their songs.
class FileChooserWnd : public Window<FileChooserWnd>, public ListSource {
 public:
  // From now on the window opens and closes with the chooser's questions.
  static void Connect();

  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

  int GetNumberOfCells() override;
  float GetCellViewSize(int row) override;
  ListCell& GetCellView(RecyclingList& list, int row) override;

 protected:
  void OnOpen(const WindowArg& arg) override;

 private:
  void ShowFile(Node& tile, const std::filesystem::path& file);

  // The inactive row of the template that this kind of file is shown in; each child takes one file.
  Ref<Node> rowPrototype_;
  std::vector<std::filesystem::path> files_;
  Thumbnails thumbnails_;
};

}  // namespace lanefall::inline screens
