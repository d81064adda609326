#include "resources/download/download_task_handler.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "core/game_log.h"
#include "core/language/language_manager.h"
#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "resources/resource_events.h"
#include "resources/version/version_text.h"

namespace lanefall::inline resources {
namespace fs = std::filesystem;
namespace {

constexpr int kWholeFile = 200;
constexpr int kPartOfFile = 206;
constexpr int kRangeBeyondEnd = 416;
constexpr float kDiskFullToastSeconds = 2;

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

}  // namespace

DownloadTaskHandler::DownloadTaskHandler(fs::path file, WebRequest& request)
    : file_(std::move(file)), temp_(file_.string() + ".temp"), request_(request) {
  std::error_code missing;
  const auto held = fs::file_size(temp_, missing);
  curFileSize_ = missing ? 0 : held;
  request.SetHeader("Range", fmt::format("bytes={}-", curFileSize_));
  request.onHeaders = [this] { OnHeaders(); };
  request.onData = [this](std::string_view data) { return OnData(data); };
}

float DownloadTaskHandler::Progress() const {
  if (totalFileSize_.value_or(0) == 0) return 0;
  return std::min(1.0f, static_cast<float>(curFileSize_) / static_cast<float>(*totalFileSize_));
}

void DownloadTaskHandler::OnHeaders() {
  const int status = request_.Status();
  if (status != kWholeFile && status != kPartOfFile) {
    refusal_ = fmt::format("unexpected status {}", status);
    return;
  }
  if (status == kWholeFile) curFileSize_ = 0;
  if (const auto length = request_.ContentLength()) totalFileSize_ = curFileSize_ + *length;

  const auto range = ParseContentRange(request_.ResponseHeader("Content-Range"));
  if (status == kPartOfFile && range) {
    if (range->first != curFileSize_) {
      refusal_ = "the server sent another range";
      return;
    }
    if (range->total) totalFileSize_ = range->total;
  }

  std::error_code shownByOpen;
  fs::create_directories(temp_.parent_path(), shownByOpen);
  stream_.open(temp_, std::ios::binary | (curFileSize_ == 0 ? std::ios::trunc : std::ios::app));
  if (!stream_) return FailToWrite();
  GameLog::Debug("(ResmgrNative)Total File Size  {} {}", FileSize(), curFileSize_);
  lastTime_ = Shared<Clock>().UnscaledTime();
  lastDataSize_ = curFileSize_;
  StartDownloadEvent();
}

bool DownloadTaskHandler::OnData(std::string_view data) {
  if (!refusal_.empty()) return false;
  if (!stream_.write(data.data(), std::ssize(data)).flush()) {
    FailToWrite();
    return false;
  }
  curFileSize_ += data.size();
  MeasureSpeed();
  return true;
}

void DownloadTaskHandler::MeasureSpeed() {
  const double seconds = Shared<Clock>().UnscaledTime() - lastTime_;
  if (seconds < 1) return;
  bytesPerSecond_ = (curFileSize_ - std::exchange(lastDataSize_, curFileSize_)) / seconds;
  lastTime_ += seconds;
}

double DownloadTaskHandler::Speed() const { return std::floor(bytesPerSecond_ / 1024 * 100) / 100; }

void DownloadTaskHandler::FailToWrite() {
  refusal_ = "cannot write " + temp_.filename().string();
  writeFailed_ = true;
}

DownResult DownloadTaskHandler::Finish(std::string_view hash) {
  if (stream_.is_open()) {
    stream_.close();
    if (!stream_) FailToWrite();
  }
  if (writeFailed_) {
    Shared<ResourceEvents>().onToast.Raise(LanguageManager::GetValidatedString("disk_full"),
                                           kDiskFullToastSeconds);
  }
  if (!refusal_.empty()) return Discard(refusal_);
  if (request_.Status() == kRangeBeyondEnd) return Discard(request_.Error());
  if (!request_.Succeeded()) return {.error = request_.Error()};
  return Commit(hash);
}

DownResult DownloadTaskHandler::Commit(std::string_view hash) {
  const std::optional<std::string> written = ReadFile(temp_);
  if (!written) GameLog::Debug("(DownTaskHandler) Download Failure {}", temp_.string());
  const std::string_view bytes = written ? *written : std::string_view();
  if (bytes.empty()) return Discard("下载size==0" + request_.Url());
  if (totalFileSize_ && bytes.size() != *totalFileSize_) {
    return Discard(fmt::format("got {} bytes of {}", bytes.size(), *totalFileSize_));
  }
  DownResult whole{.hash = FileHash(bytes), .size = static_cast<int>(bytes.size())};
  if (!hash.empty() && whole.hash != hash) return Discard("the file is not the one that the server lists");

  std::error_code error;
  fs::rename(temp_, file_, error);
  return error ? Discard(error.message()) : whole;
}

DownResult DownloadTaskHandler::Discard(std::string error) {
  std::error_code ignored;
  fs::remove(temp_, ignored);
  return {.error = std::move(error)};
}

}  // namespace lanefall::inline resources
