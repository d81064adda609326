#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace lanefall::inline platform {

// Stands in for the phone's own pickers, reached as Shared<FileChooser>(). It holds the open question; a view
// shows `Files` on `onOpened`, calls `Choose` or `Cancel`, and goes away on `onClosed`.
class FileChooser {
 public:
  enum class Kind { Picture, Song };
  using Answer = std::function<void(const std::string& path)>;

  // Cancels a question that is still open.
  void Open(Kind kind, std::vector<std::filesystem::path> files, const Object* owner, Answer answer);
  void Choose(std::filesystem::path file);
  void Cancel() { Choose({}); }

  bool IsOpen() const { return answer_ != nullptr; }
  Kind Wanted() const { return kind_; }
  const std::vector<std::filesystem::path>& Files() const { return files_; }

  Event<> onOpened;
  Event<> onClosed;

 private:
  Kind kind_ = Kind::Picture;
  std::vector<std::filesystem::path> files_;
  Watch owner_;
  Answer answer_;
};

}  // namespace lanefall::inline platform
