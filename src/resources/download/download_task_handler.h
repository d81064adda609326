#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/storage/digest.h"
#include "resources/download/down_task.h"

namespace lanefall::inline engine {
class WebRequest;
}

namespace lanefall::inline resources {

// Streams the answer to one request into "<file>.temp", going on where an earlier one stopped, and hashes it
// as it comes. The file takes its own name only when it is whole and, where the device's list knows them, of
// the listed size and hash. It never grows beyond the listed size.
//
// What was fetched outlives a broken transfer and an odd answer. It is dropped for a whole answer (200) to a
// request for the rest, for a part (206) from another place or of another file, and for a refused range (416)
// unless it is already whole.
class DownloadTaskHandler {
 public:
  // A file that no list names may grow to this size, if its answer does not say how long it is.
  static constexpr std::uint64_t kLargestUnlistedFile = 64 << 20;

  // How a whole file takes its place, on a worker, as `rename` does; a test puts a full disk in its place.
  using RenameCall = int (*)(const char* from, const char* to);
  static RenameCall renameCall;

  // Sets the request up; it must not have been sent. `size` and `hash` are the listed ones, 0 and empty when
  // the list does not know them.
  DownloadTaskHandler(std::filesystem::path file, WebRequest& request, int size, std::string hash);

  // Of the whole file, from 0 to 1.
  float DownloadProgress() const;
  // The bytes in the temporary file.
  std::uint64_t CurFileSize() const { return curFileSize_; }
  // The expected size, 0 while it is not known.
  std::uint64_t TotalFileSize() const { return totalFileSize_.value_or(0); }
  // Over the last second, in bytes a second; `Speed` gives it in kilobytes a second, to two decimals.
  double DownloadSpeed() const { return downloadSpeed_; }
  double Speed() const;
  // When the speed was last measured, in unscaled seconds, and the bytes held then. The next measure is
  // taken a second later, over what came in between.
  double LastTime() const { return lastTime_; }
  std::uint64_t LastDataSize() const { return lastDataSize_; }

  // Call it once, when the request is done. The whole file is then stored on a worker, which takes a later
  // frame; `Result` tells how it ended once `IsSaving` is false.
  void Finish();
  bool IsSaving() const { return saving_; }
  DownResult Result();
  // After `Finish`: what the server sent is of no use, and the file is best asked for again from its first
  // byte.
  bool StartsAgain() const { return startAgain_; }
  // Closes the temporary file, which stays for a later request.
  void Clean();
  // Deletes what has been fetched.
  void CleanTemp();

  // The headers have come, and the file is open.
  Event<> StartDownloadEvent;

 private:
  void HashHeldBytes();
  void OnHeaders();
  bool OnData(std::string_view data);
  std::uint64_t Limit() const;
  void Refuse(std::string why, bool startAgain = false, bool otherCopy = false);
  void FailToWrite();
  void TellNoRoom() const;
  void MeasureSpeed();
  DownResult Outcome();
  DownResult TakeWholeTemp();
  // Gives the temporary file its own name, when it is whole and the listed file, on a worker.
  DownResult SaveTemp();
  DownResult Discard(std::string error);

  std::filesystem::path mPath_;
  std::filesystem::path temp_;
  WebRequest& www_;
  const std::uint64_t listedSize_;
  const std::string listedHash_;
  std::ofstream mFileStream_;
  Sha1Stream sha1_;
  // Held before this request, and held now.
  std::uint64_t mLocalFileSize_ = 0;
  std::uint64_t curFileSize_ = 0;
  std::optional<std::uint64_t> totalFileSize_;
  double lastTime_ = 0;
  std::uint64_t lastDataSize_ = 0;
  double downloadSpeed_ = 0;
  // Why the answer is not being written.
  std::string refusal_;
  bool startAgain_ = false;
  bool writeFailed_ = false;
  // The answer went on beyond the size that the file can have.
  bool reachedLimit_ = false;
  // The server's file is another than the listed one.
  bool otherCopy_ = false;
  bool saving_ = false;
  DownResult result_;
  // Ends the storing's answer with the handler.
  Object life_;
};

}  // namespace lanefall::inline resources
