/*
 * Opens when the platform's chooser asks for a file and shows the candidates as rows of tiles. The
 * list asks this window for its rows, `GetCellView` fills each tile through `ShowFile`, and a tap
 * hands the file back to the chooser.
 */
#include "screens/chooser/file_chooser_wnd.h"

#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "platform/local/file_chooser.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

void FileChooserWnd::Connect() {
  struct Listener : Object {};
  FileChooser& chooser = Shared<FileChooser>();
  // No window need exist when a question comes, so the handlers belong to a listener of their own.
  chooser.onOpened.Bind(&Shared<Listener>(), [] { GlobalFunc::OpenWnd<FileChooserWnd>(); });
  chooser.onClosed.Bind(&Shared<Listener>(), [] {
    if (FileChooserWnd* open = Find()) open->Close();
  });
}

void FileChooserWnd::OnOpen(const WindowArg&) {
  const FileChooser& chooser = Shared<FileChooser>();
  const bool wantsPicture = chooser.Wanted() == FileChooser::Kind::Picture;
  files_ = chooser.Files();
  // The cell methods read both this row and `files_`, so both are set before the list gets its
  // source.
  rowPrototype_ = &Get(wantsPicture ? "PictureRow" : "SongRow");

  SetLocalizedText(Get<Text>("Title"), wantsPicture ? "chooser_picture" : "chooser_song");
  SetLocalizedText(Get<Text>("Empty/Text"), wantsPicture ? "chooser_no_pictures" : "chooser_no_songs");
  Get("Empty").SetActive(files_.empty());
  // Back only cancels the question; closing the window is left to the `onClosed` handler.
  Get<Button>("BackBtn").onClick.Bind(this, [] { Shared<FileChooser>().Cancel(); });
  Get<RecyclingList>("Files").SetSource(this);
}

int FileChooserWnd::GetNumberOfCells() {
  const std::size_t columns = rowPrototype_->Children().size();
  // Rounds up: 7 files in rows of 3 need 3 rows. The row must have at least one child.
  return static_cast<int>((files_.size() + columns - 1) / columns);
}

float FileChooserWnd::GetCellViewSize(int) { return rowPrototype_->Size().y; }

ListCell& FileChooserWnd::GetCellView(RecyclingList& list, int row) {
  ListCell& cell = list.TakeCell(*rowPrototype_);
  const auto tiles = cell.GetNode().Children();
  std::size_t index = row * tiles.size();
  for (Node* tile : tiles) {
    // A reused cell may have hidden this tile before, so it is switched both ways.
    tile->SetActive(index < files_.size());
    if (index < files_.size()) ShowFile(*tile, files_[index]);
    ++index;
  }
  return cell;
}

void FileChooserWnd::ShowFile(Node& tile, const std::filesystem::path& file) {
  SetPlainText(tile.Get<Text>("Name"), file.stem().string());
  tile.Require<Button>().onClick.Bind(this, [file] { Shared<FileChooser>().Choose(file); });
  if (Node* thumbnail = tile.Find("Thumbnail")) thumbnails_.Show(thumbnail->Require<Image>(), file);
}

}  // namespace lanefall::inline screens
