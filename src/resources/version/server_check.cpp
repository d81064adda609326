#include "resources/version/server_check.h"

#include <algorithm>
#include <memory>

#include "core/const.h"
#include "core/game_log.h"
#include "engine/base/log.h"
#include "resources/resmgr_native.h"

namespace lanefall::inline resources {
namespace {

// Lives as long as one of its requests is in the queue.
class ServerCheck : public std::enable_shared_from_this<ServerCheck> {
 public:
  using Answer = std::function<void(std::optional<RemoteVersion>)>;

  ServerCheck(ResmgrNative& resmgr, std::vector<std::string> groups, Answer onload)
      : resmgr_(resmgr), groups_(std::move(groups)), onload_(std::move(onload)) {}

  void Start() {
    resmgr_.LoadFromRemote(Const::FILE_VERSION, std::bind_front(&ServerCheck::OnIndex, shared_from_this()));
  }

 private:
  void OnIndex(const DownResult& answer) {
    const auto index = answer.Succeeded() ? GroupIndex::Parse(answer.text) : std::nullopt;
    if (!index) {
      GameLog::Debug("ssss  error {}", answer.Succeeded() ? "malformed version file" : answer.error);
      return onload_(std::nullopt);
    }
    remote_.ver = index->ver;
    for (const GroupIndex::Line& line : index->lines) {
      if (std::ranges::count(groups_, line.group) > 0) remote_.groups[line.group].hash = line.hash;
    }
    for (const std::string& group : groups_) AskForList(group);
    AnswerIfComplete();
  }

  void AskForList(const std::string& group) {
    if (!remote_.groups.contains(group)) return LogWarning("(ver)指定的group:{} 在资源服务器上不存在", group);
    if (!resmgr_.verLocal.IsBehind(group, remote_.ver)) return GameLog::Debug("(ver)group未改变:{}", group);
    ++awaited_;
    resmgr_.LoadFromRemote(GroupFileName(group),
                           std::bind_front(&ServerCheck::OnList, shared_from_this(), group));
  }

  void OnList(const std::string& group, const DownResult& answer) {
    std::optional<FileList>& list = remote_.groups[group].list;
    if (answer.Succeeded() && !answer.text.empty())
      list = FileList::Parse(answer.text, FileList::Format::Published);
    if (!list) {
      LogWarning("下载{}错误", resmgr_.UrlOf(GroupFileName(group)));
    } else {
      if (list->ver != remote_.ver) GameLog::Debug("ver 不匹配:{}", group);
      if (list->fileCount != std::ssize(list->lines)) GameLog::Debug("FileCount 不匹配:{}", group);
    }
    --awaited_;
    AnswerIfComplete();
  }

  void AnswerIfComplete() {
    if (awaited_ == 0) onload_(std::move(remote_));
  }

  ResmgrNative& resmgr_;
  std::vector<std::string> groups_;
  Answer onload_;
  RemoteVersion remote_;
  int awaited_ = 0;
};

}  // namespace

void FetchRemoteVersion(ResmgrNative& resmgr, std::vector<std::string> groups,
                        std::function<void(std::optional<RemoteVersion>)> onload) {
  std::make_shared<ServerCheck>(resmgr, std::move(groups), std::move(onload))->Start();
}

}  // namespace lanefall::inline resources
