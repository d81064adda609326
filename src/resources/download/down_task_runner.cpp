/*
 * Drives one request from sending to its result, a step at a time from Update. Send builds the
 * request, with a handler when the answer goes to a file and an in-memory text otherwise; Update
 * then watches for the answer, the time limit and stalls. A downloaded file may pass through a
 * saving phase before result_ is set, and once it is set Update does nothing more.
 */
#include "resources/download/down_task_runner.h"

#include <charconv>
#include <optional>

#include "core/const.h"
#include "core/game_log.h"
#include "engine/base/registry.h"
#include "resources/resource_events.h"

namespace lanefall::inline resources {
namespace {

// A song's file name begins with its id, of four digits.
std::optional<int> SongIdOf(std::string_view path) {
  constexpr size_t kDigits = 4;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as the
  // name.
  const std::string_view name = path.substr(path.rfind('/') + 1);
  if (path.find(Const::SongPath) == path.npos || name.size() < kDigits) return std::nullopt;
  int id = 0;
  if (std::from_chars(name.data(), name.data() + kDigits, id).ptr != name.data() + kDigits)
    return std::nullopt;
  return id;
}

}  // namespace

DownTaskRunner::DownTaskRunner(const DownTask& task) : task_(task) { Send(); }

void DownTaskRunner::Send() {
  // The old request goes before the handler that its callbacks point into. The new handler then
  // counts what the temp file holds and asks for the rest.
  www_.reset();
  handler_.reset();
  www_ = std::make_unique<WebRequest>(task_.url);
  text_.clear();
  tooLong_ = false;
  if (!task_.file.empty()) {
    handler_ = std::make_unique<DownloadTaskHandler>(task_.file, *www_, task_.size, task_.hash);
  } else {
    www_->onData = [this](std::string_view data) {
      // The piece that would pass the limit is not added; tooLong_ makes TakeAnswer report the
      // length instead of the request's own error.
      if (text_.size() + data.size() > kLongestAnswer) return !(tooLong_ = true);
      text_ += data;
      return true;
    };
  }
  bytesSeen_ = 0;
  quietSeconds_ = 0;
  www_->Send();
  if (const auto song = SongIdOf(task_.path)) Shared<ResourceEvents>().onSongLoadRequest.Raise(*song);
}

double DownTaskRunner::TimeLimit() const {
  // The listed size counts first, then the handler's. A file of 3,276,800 bytes gets 20 + 100 =
  // 120 seconds, a plain request without a size 20. Send does not reset seconds_, so the limit
  // covers all tries together.
  const double size = task_.size > 0 ? task_.size : handler_ ? handler_->TotalFileSize() : 0;
  return kLeastSeconds + size / kSlowestBytesPerSecond;
}

void DownTaskRunner::Update(double seconds) {
  if (IsDone()) return;
  // Time spent storing the file counts neither as a stall nor toward the limit.
  if (saving_) return TakeSaved();
  if (www_->IsDone()) return TakeAnswer();
  seconds_ += seconds;
  if (seconds_ > TimeLimit()) return GiveUp("the server is too slow");

  const bool moved = std::exchange(bytesSeen_, www_->ReceivedBytes()) != www_->ReceivedBytes();
  quietSeconds_ = moved ? 0 : quietSeconds_ + seconds;
  if (quietSeconds_ <= kStallSeconds) return;
  // The first two stalls send again and the third gives up; restarts in TakeAnswer draw on the
  // same count.
  if (--mCounter_ <= 0) {
    GameLog::Debug("(GameLog)=> 下载超过三次结束 {} : {}", task_.path, Progress());
    return GiveUp("the transfer stalled");
  }
  Abort();
  Send();
}

void DownTaskRunner::TakeAnswer() {
  if (!handler_) {
    if (tooLong_) return Conclude({.error = "the answer is longer than a list can be", .tooLong = true});
    return Conclude({.error = www_->Error(), .text = std::move(text_)});
  }
  // Finish closes the temp file and settles the outcome, but may also start the save on a worker;
  // the result is not final until IsSaving turns false.
  handler_->Finish();
  if ((saving_ = handler_->IsSaving())) return;
  DownResult result = handler_->Result();
  // Another copy on the server is no fault of the transfer: its list is read again, once, in its place.
  if (handler_->StartsAgain() && !result.otherCopy && --mCounter_ > 0) {
    GameLog::Debug("(ResmgrNative) {} again from its start: {}", task_.path, result.error);
    return Send();
  }
  Conclude(std::move(result));
}

// The file is being stored on a worker, and the task is done once it has been.
void DownTaskRunner::TakeSaved() {
  if (handler_->IsSaving()) return;
  saving_ = false;
  Conclude(handler_->Result());
}

void DownTaskRunner::Conclude(DownResult result) {
  if (!result.Succeeded()) {
    GameLog::Debug("Download Error {}", result.error);
    if (const auto song = SongIdOf(task_.path))
      Shared<ResourceEvents>().onSongLoadFail.Raise(*song, result.error);
  }
  result_ = std::move(result);
}

void DownTaskRunner::GiveUp(std::string why) {
  Abort();
  result_ = DownResult{.error = std::move(why)};
}

DownResult DownTaskRunner::Finish() { return std::move(result_).value_or(DownResult{.error = "not done"}); }

void DownTaskRunner::Abort() {
  www_->Abort();
  if (handler_) handler_->Clean();
}

void DownTaskRunner::CleanTemp() {
  if (handler_) handler_->CleanTemp();
}

}  // namespace lanefall::inline resources
