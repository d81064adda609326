/*
 * Holds one open question and answers it at most once, with an empty path for a cancel.
 */
#include "platform/local/file_chooser.h"

namespace lanefall::inline platform {

void FileChooser::Open(Kind kind, std::vector<std::filesystem::path> files, const Object* owner,
                       Answer answer) {
  Cancel();
  kind_ = kind;
  files_ = std::move(files);
  owner_ = owner;
  answer_ = std::move(answer);
  onOpened.Raise();
}

void FileChooser::Choose(std::filesystem::path file) {
  if (!IsOpen()) return;
  // Taken out before `onClosed`, so that a handler there can already open the next question.
  const Answer answer = std::exchange(answer_, nullptr);
  const Watch owner = owner_;
  files_.clear();
  onClosed.Raise();
  if (owner.Alive()) answer(file.string());
}

}  // namespace lanefall::inline platform
