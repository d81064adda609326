#include "resources/download/download_task_handler.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "core/game_log.h"
#include "core/language/language_manager.h"
#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/base/workers.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "resources/resource_events.h"

namespace lanefall::inline resources {
namespace fs = std::filesystem;
namespace {

constexpr int kWholeFile = 200;
constexpr int kPartOfFile = 206;
constexpr int kRangeBeyondEnd = 416;
constexpr float kDiskFullToastSeconds = 2;
constexpr size_t kReadPiece = 1 << 16;

struct ContentRange {
  std::uint64_t first = 0;
  std::optional<std::uint64_t> total;
};

// Reads "bytes 100-199/200", whose total may be "*".
std::optional<ContentRange> ParseContentRange(const std::string& header) {
  std::uint64_t first = 0, last = 0, total = 0;
  const int read =
      std::sscanf(header.c_str(), "bytes %" SCNu64 "-%" SCNu64 "/%" SCNu64, &first, &last, &total);
  if (read < 2) return std::nullopt;
  return ContentRange{first, read == 3 ? std::optional(total) : std::nullopt};
}

// Has what was written to a file, or to a folder's list of names, reach the storage. Answers the error, or 0.
int Sync(const fs::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  const int error = ::fsync(descriptor) == 0 ? 0 : errno;
  ::close(descriptor);
  return error;
}

bool IsWantOfRoom(int error) { return error == ENOSPC || error == EDQUOT; }

}  // namespace

DownloadTaskHandler::RenameCall DownloadTaskHandler::renameCall = ::rename;

DownloadTaskHandler::DownloadTaskHandler(fs::path file, WebRequest& request, int size, std::string hash)
    : mPath_(std::move(file)),
      temp_(mPath_.string() + ".temp"),
      www_(request),
      listedSize_(std::max(size, 0)),
      listedHash_(std::move(hash)) {
  if (listedSize_ > 0) totalFileSize_ = listedSize_;
  HashHeldBytes();
  mLocalFileSize_ = curFileSize_;
  request.SetHeader("Range", fmt::format("bytes={}-", curFileSize_));
  request.onHeaders = [this] { OnHeaders(); };
  request.onData = [this](std::string_view data) { return OnData(data); };
}

// What an earlier request fetched is hashed now, a piece at a time, so that the finished file need not be
// read again.
void DownloadTaskHandler::HashHeldBytes() {
  std::error_code missing;
  const std::uint64_t held = fs::file_size(temp_, missing);
  if (missing || held == 0) return;
  if (held > Limit()) {
    GameLog::Debug("(DownTaskHandler) {} is longer than its file", temp_.string());
    return CleanTemp();
  }
  std::ifstream in = OpenOwnInput(temp_);
  std::string piece(kReadPiece, '\0');
  while (in && curFileSize_ < held) {
    in.read(piece.data(), std::ssize(piece));
    sha1_.Add(std::string_view(piece).substr(0, in.gcount()));
    curFileSize_ += in.gcount();
  }
  if (curFileSize_ != held) CleanTemp();
}

float DownloadTaskHandler::DownloadProgress() const {
  if (TotalFileSize() == 0) return 0;
  return std::min(1.0f, static_cast<float>(curFileSize_) / static_cast<float>(TotalFileSize()));
}

std::uint64_t DownloadTaskHandler::Limit() const {
  if (listedSize_ > 0) return listedSize_;
  return totalFileSize_.value_or(kLargestUnlistedFile);
}

void DownloadTaskHandler::OnHeaders() {
  const int status = www_.Status();
  const auto length = www_.ContentLength();
  if (status == kWholeFile) {
    // A longer answer may still begin with the listed file, which its hash tells; a shorter one cannot.
    if (listedSize_ > 0 && length && *length < listedSize_) {
      return Refuse(fmt::format("the server announces {} bytes of a file of {}", *length, listedSize_),
                    /*startAgain=*/false, /*otherCopy=*/true);
    }
    if (length && listedSize_ == 0) totalFileSize_ = *length;
    // The whole file, whatever was asked for: what is held goes.
    curFileSize_ = 0;
    sha1_.Finish();
  } else if (status == kPartOfFile) {
    // Only the rest of this very file can be added to what is held.
    const auto range = ParseContentRange(www_.ResponseHeader("Content-Range"));
    if (!range || range->first != curFileSize_ || !range->total) {
      return Refuse("the server sent another part", /*startAgain=*/true);
    }
    if (listedSize_ > 0 && *range->total != listedSize_) {
      return Refuse(fmt::format("the server holds {} bytes of a file of {}", *range->total, listedSize_),
                    /*startAgain=*/true, /*otherCopy=*/true);
    }
    totalFileSize_ = range->total;
  } else {
    return Refuse(fmt::format("unexpected status {}", status));
  }

  std::error_code shownByOpen;
  fs::create_directories(temp_.parent_path(), shownByOpen);
  mFileStream_ =
      OpenOwnOutput(temp_, std::ios::binary | (curFileSize_ == 0 ? std::ios::trunc : std::ios::app));
  if (!mFileStream_) return FailToWrite();
  GameLog::Debug("(ResmgrNative)Total File Size  {} {} {}", TotalFileSize(), mLocalFileSize_,
                 length.value_or(0));
  lastTime_ = Shared<Clock>().UnscaledTime();
  lastDataSize_ = curFileSize_;
  StartDownloadEvent();
}

bool DownloadTaskHandler::OnData(std::string_view data) {
  if (!refusal_.empty()) return false;
  const std::uint64_t room = Limit() - std::min(Limit(), curFileSize_);
  if (data.size() > room) {
    data = data.substr(0, room);
    reachedLimit_ = true;
  }
  if (!mFileStream_.write(data.data(), std::ssize(data)).flush()) {
    FailToWrite();
    return false;
  }
  sha1_.Add(data);
  curFileSize_ += data.size();
  MeasureSpeed();
  return !reachedLimit_;
}

void DownloadTaskHandler::MeasureSpeed() {
  const double seconds = Shared<Clock>().UnscaledTime() - lastTime_;
  if (seconds < 1) return;
  downloadSpeed_ = (curFileSize_ - std::exchange(lastDataSize_, curFileSize_)) / seconds;
  lastTime_ += seconds;
}

double DownloadTaskHandler::Speed() const { return std::floor(downloadSpeed_ / 1024 * 100) / 100; }

void DownloadTaskHandler::Refuse(std::string why, bool startAgain, bool otherCopy) {
  refusal_ = std::move(why);
  startAgain_ = startAgain;
  otherCopy_ = otherCopy;
}

void DownloadTaskHandler::FailToWrite() {
  refusal_ = "cannot write " + temp_.filename().string();
  writeFailed_ = true;
}

void DownloadTaskHandler::Clean() {
  downloadSpeed_ = 0;
  if (!mFileStream_.is_open()) return;
  mFileStream_.close();
  if (!mFileStream_) FailToWrite();
}

void DownloadTaskHandler::Finish() {
  Clean();
  result_ = Outcome();
}

DownResult DownloadTaskHandler::Result() {
  DownResult result = std::move(result_);
  result.otherCopy = otherCopy_;
  return result;
}

DownResult DownloadTaskHandler::Outcome() {
  if (writeFailed_) {
    TellNoRoom();
    // A file that lacks a piece must not be resumed either.
    DownResult discarded = Discard(refusal_);
    discarded.noRoom = true;
    return discarded;
  }
  if (startAgain_) return Discard(refusal_);
  if (www_.Status() == kRangeBeyondEnd) return TakeWholeTemp();
  if (reachedLimit_) return totalFileSize_ ? SaveTemp() : Discard("the file is too large");
  if (!refusal_.empty()) return {.error = refusal_};
  // An answer that promised more than the listed file may still have brought all of it.
  const bool listedWhole = listedSize_ > 0 && !listedHash_.empty() && curFileSize_ == listedSize_;
  if (!www_.Succeeded() && !(www_.Result() == WebResult::NetworkError && listedWhole)) {
    return {.error = www_.Error()};
  }
  return SaveTemp();
}

void DownloadTaskHandler::TellNoRoom() const {
  Shared<ResourceEvents>().onToast.Raise(LanguageManager::GetValidatedString("disk_full"),
                                         kDiskFullToastSeconds);
}

// The server has nothing beyond what is held. That is the file if it is the listed one.
DownResult DownloadTaskHandler::TakeWholeTemp() {
  DownResult taken = listedSize_ > 0 && curFileSize_ == listedSize_ ? SaveTemp() : Discard(www_.Error());
  startAgain_ = !taken.Succeeded() && !saving_;
  return taken;
}

DownResult DownloadTaskHandler::SaveTemp() {
  if (curFileSize_ == 0) {
    GameLog::Debug("(DownTaskHandler) Download Failure {}", temp_.string());
    return Discard("下载size==0" + www_.Url());
  }
  if (TotalFileSize() > 0 && curFileSize_ != TotalFileSize()) {
    // Short of its end, it may yet be finished.
    return {.error = fmt::format("got {} bytes of {}", curFileSize_, TotalFileSize())};
  }
  DownResult whole{.hash = ToBase64(sha1_.Finish()), .size = static_cast<int>(curFileSize_)};
  if (!listedHash_.empty() && whole.hash != listedHash_) {
    // Unless it is only what an earlier request left, which went bad.
    otherCopy_ = www_.Status() != kRangeBeyondEnd;
    return Discard("the file is not the one that the list names");
  }
  // Syncing a large file takes most of a frame, and a download may finish during a round: the file is
  // stored on a worker, and the result taken in a later frame.
  struct Stored {
    int error = 0;
    std::string what;
  };
  const auto stored = std::make_shared<Stored>();
  saving_ = true;
  Shared<Workers>().Run(
      &life_,
      [stored, temp = temp_, file = mPath_](std::stop_token) {
        // Renamed before its bytes are stored, the file could be found after a power cut under its name, and
        // empty.
        if ((stored->error = Sync(temp))) {
          stored->what = "cannot sync " + temp.filename().string();
          return;
        }
        if (renameCall(temp.c_str(), file.c_str()) != 0) {
          stored->error = errno;
          stored->what = std::generic_category().message(errno);
          return;
        }
        Sync(file.parent_path());
      },
      [this, stored, whole] {
        saving_ = false;
        if (stored->error == 0) {
          result_ = whole;
        } else if (IsWantOfRoom(stored->error)) {
          // What was fetched is whole, and is stored once there is room.
          TellNoRoom();
          result_ = {.error = stored->what, .noRoom = true};
        } else {
          result_ = Discard(stored->what);
        }
      });
  return {.error = "being stored"};
}

DownResult DownloadTaskHandler::Discard(std::string error) {
  CleanTemp();
  return {.error = std::move(error)};
}

void DownloadTaskHandler::CleanTemp() {
  if (mFileStream_.is_open()) mFileStream_.close();
  std::error_code ignored;
  fs::remove(temp_, ignored);
  curFileSize_ = 0;
  sha1_.Finish();
}

}  // namespace lanefall::inline resources
