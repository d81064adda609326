/*
 * Runs one version check against the resource server and hands the result to a callback. The list
 * of groups comes first; each group in it that needs a new file list then adds a request and
 * raises `awaited_`. Each answer lowers the count, and at 0 the collected `RemoteVersion` is
 * passed on.
 */
#include <algorithm>
#include <memory>

#include "core/const.h"
#include "core/game_log.h"
#include "engine/base/log.h"
#include "resources/resmgr_native.h"
#include "resources/version/remote_version.h"

namespace lanefall::inline resources {
namespace {

// Lives as long as one of its requests is in the queue.
class ServerCheck : public std::enable_shared_from_this<ServerCheck> {
 public:
  using Answer = std::function<void(std::optional<RemoteVersion>)>;

  ServerCheck(ResmgrNative& resmgr, std::vector<std::string> groups, Answer onload, bool anyVersion)
      : resmgr_(resmgr), groups_(std::move(groups)), onload_(std::move(onload)), anyVersion_(anyVersion) {}

  void Start() {
    // The bound shared pointer keeps the check alive while the request is queued.
    // `shared_from_this` needs an owner, so this cannot be done in the constructor.
    resmgr_.LoadFromRemote(Const::FILE_VERSION, std::bind_front(&ServerCheck::OnIndex, shared_from_this()));
  }

 private:
  void OnIndex(const DownResult& answer) {
    if (!answer.Succeeded() || !remote_.ReadVerAll(answer.text)) {
      GameLog::Debug("ssss  error {}", answer.Succeeded() ? "malformed version file" : answer.error);
      return onload_(std::nullopt);
    }
    for (const std::string& group : groups_) AskForList(group);
    // Answers at once when no group needed a list.
    AnswerIfComplete();
  }

  void AskForList(const std::string& group) {
    if (!remote_.FindGroup(group)) return LogWarning("(ver)指定的group:{} 在资源服务器上不存在", group);
    const std::string& hash = remote_.FindGroup(group)->hash;
    const VerInfo* held = resmgr_.verLocal.FindGroup(group);
    // The server may have gone back to an older list than the device's.
    const bool another = anyVersion_ && held && held->grouphash != hash;
    if (!resmgr_.verLocal.NeedsList(group, remote_.ver, hash) && !another) {
      return GameLog::Debug("(ver)group未改变:{}", group);
    }
    if (resmgr_.IsListRefused(group)) return GameLog::Debug("(ver) the list of {} is too long", group);
    ++awaited_;
    resmgr_.LoadFromRemote(GroupFileName(group),
                           std::bind_front(&ServerCheck::OnList, shared_from_this(), group));
  }

  void OnList(const std::string& group, const DownResult& answer) {
    RemoteVersion::Group& served = remote_.groups[group];
    served.tooLong = answer.tooLong;
    if (!answer.Succeeded() || answer.text.empty()) {
      LogWarning("下载{}错误", resmgr_.UrlOf(GroupFileName(group)));
    } else if (!served.Read(answer.text, remote_.ver) && served.ver == 0) {
      LogWarning("(ver) the server's list of {} is malformed", group);
    }
    // Failed lists count too, or one of them would hold back the answer. Such a group stays
    // without `listed`, and `MergeRemote` leaves its version alone if it is behind.
    --awaited_;
    GameLog::Debug("groupcount={}|{}", awaited_, group);
    AnswerIfComplete();
  }

  void AnswerIfComplete() {
    // Moves the result out, so nothing may use `remote_` after this.
    if (awaited_ == 0) onload_(std::move(remote_));
  }

  // Held by reference, so it must outlive the queued requests.
  ResmgrNative& resmgr_;
  std::vector<std::string> groups_;
  Answer onload_;
  RemoteVersion remote_;
  int awaited_ = 0;
  bool anyVersion_;
};

}  // namespace

void RemoteVersion::BeginInit(ResmgrNative& resmgr, std::vector<std::string> groups,
                              std::function<void(std::optional<RemoteVersion>)> onload, bool anyVersion) {
  std::make_shared<ServerCheck>(resmgr, std::move(groups), std::move(onload), anyVersion)->Start();
}

}  // namespace lanefall::inline resources
