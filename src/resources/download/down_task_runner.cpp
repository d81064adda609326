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
  request_ = std::make_unique<WebRequest>(task_.url);
  if (!task_.file.empty()) handler_ = std::make_unique<DownloadTaskHandler>(task_.file, *request_);
  bytesSeen_ = 0;
  quietSeconds_ = 0;
  request_->Send();
  if (const auto song = SongIdOf(task_.path)) Shared<ResourceEvents>().onSongLoadRequest.Raise(*song);
}

void DownTaskRunner::Update(double seconds) {
  if (IsDone()) return;
  const bool moved = std::exchange(bytesSeen_, request_->ReceivedBytes()) != request_->ReceivedBytes();
  quietSeconds_ = moved ? 0 : quietSeconds_ + seconds;
  if (quietSeconds_ <= kStallSeconds) return;
  request_->Abort();
  if (--triesLeft_ > 0) Send();
}

DownResult DownTaskRunner::Finish() {
  if (triesLeft_ == 0) {
    GameLog::Debug("(GameLog)=> 下载超过三次结束 {} : {}", task_.path, Progress());
    return {.error = "the transfer stalled"};
  }
  DownResult result = handler_ ? handler_->Finish(task_.hash)
                               : DownResult{.error = request_->Error(), .text = request_->TakeBody()};
  if (result.Succeeded()) return result;
  GameLog::Debug("Download Error {}", result.error);
  if (const auto song = SongIdOf(task_.path))
    Shared<ResourceEvents>().onSongLoadFail.Raise(*song, result.error);
  return result;
}

}  // namespace lanefall::inline resources
