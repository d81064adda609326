#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "resources/download/download_queue.h"
#include "resources/load_streaming_assets.h"
#include "resources/version/local_version.h"

namespace lanefall::inline engine {
class Archive;
}

namespace lanefall::inline resources {

// The files of the resource groups: knows where each is, downloads those that the device lacks, and reads
// them. The game goes through `ResourceManager`, which keeps what is loaded.
class ResmgrNative : public Singleton<ResmgrNative> {
 public:
  using OnText = std::function<void(std::optional<std::string>)>;

  // Reads the device's version set anew and, with `checkRemote`, merges the server's into it. `onInit` is
  // told whether the server could not be asked.
  void BeginInit(std::string remoteUrl, std::function<void(bool failed)> onInit,
                 std::vector<std::string> groups, int taskMaxCount, bool checkRemote);
  // The names of a group's files that are marked for an update.
  std::vector<std::string> GetNeedDownloadRes(std::string_view group);

  // Null for what is not listed.
  VerInfo* GetVerInfo(std::string_view group) { return verLocal.FindGroup(group); }
  ResInfo* GetResInfo(std::string_view group, std::string_view path) {
    return verLocal.FindFile(group, path);
  }
  bool CheckGroupExist(std::string_view group) { return GetVerInfo(group); }
  bool CheckResInfoExist(std::string_view group, std::string_view path) { return GetResInfo(group, path); }
  // Whether the file is listed and on the device.
  bool CheckFileExist(std::string_view group, std::string_view path);

  // The address of a path on the server.
  std::string UrlOf(std::string_view path) const;
  // A plain request for a path on the server.
  void LoadFromRemote(std::string_view path, OnDownResult onload);
  // Downloads a file into the version cache and records it, listing it first if need be. A file whose hash
  // the device's list lacks waits for the server's list of its group, unless this run has read that already,
  // and fails when it cannot be had. When the server holds another copy than the list names, the lists are
  // read again, once, and the copy that they name now is fetched. A copy at the file's place that the list
  // does not record, as a full disk leaves one, is taken when it is the listed file and removed otherwise.
  // With `UpdateVerInfo` the version cache is written as soon as the file is whole; without, the record is
  // kept in memory until the next save, for one who downloads many files.
  void Download(const std::string& group, const std::string& path, OnDownResult onDown,
                OnProgress onProgress = {}, bool UpdateVerInfo = true);

  // Each reads and decodes a file off the main thread, after downloading it if the device lacks it or the
  // server has changed it. While the new copy is on its way the old one stays, and it is read when the new
  // one cannot be had or has not come within `kNewCopyPatience`; the new one goes on coming for the next
  // load. They answer nothing when they fail. A copy on the device is checked against the size and hash that
  // its list gives. A downloaded file that turns out missing or damaged is dropped and downloaded again at
  // once, and so is a file that the package lacks, or a table of it, without which the game cannot start.
  // Any other file of the package that cannot be read is named as damaged, and only a newer copy that the
  // server lists replaces it.
  void LoadAssetTextAsync(const std::string& group, const std::string& path, OnText onLoad,
                          OnProgress onProgress = {});
  void LoadAssetAudioAsync(const std::string& group, const std::string& path,
                           std::function<void(AudioClipPtr)> onLoad, OnProgress onProgress = {});
  void LoadAssetImageAsync(const std::string& group, const std::string& path,
                           std::function<void(TexturePtr)> onLoad);
  // The same for a file that is wanted as an archive.
  void LoadAssetBundleAsync(const std::string& group, const std::string& path,
                            std::function<void(std::shared_ptr<Archive>)> onLoad);

  // Read a listed file from where the device holds it, the package or the version cache, without downloading.
  // A text is a file's bytes as they stand. A downloaded text, picture or archive that cannot be had is
  // downloaded by the next load that may download.
  void BeginLoadTextAsset(const std::string& group, const std::string& path, OnText onLoad);
  void BeginLoadAssetAudio(const std::string& group, const std::string& path,
                           std::function<void(AudioClipPtr)> onLoad);
  void BeginLoadAssetImage(const std::string& group, const std::string& path,
                           std::function<void(TexturePtr)> onLoad);
  void BeginLoadAssetBundle(const std::string& group, const std::string& path,
                            std::function<void(std::shared_ptr<Archive>)> onLoad);
  // Answers only when there is a text, and marks nothing.
  void BeginLoadString(const std::string& group, const std::string& path, OnText onLoad);
  // The bytes as they stand, or nothing.
  void BeginLoadAssetData(const std::string& group, const std::string& path, OnText onLoad);
  // Reads a listed text without downloading. When its downloaded copy is lost the package's stands in, if it
  // is the one that the package's list names, and the next version check fetches it again.
  void LoadHeldText(const std::string& group, const std::string& path, OnText onLoad);

  // A file of the package, and one of the version cache, by its path there.
  void LoadFromStreamingAssets(const std::string& path, OnText onLoad);
  void LoadFromStreamingAssetsCache(const std::string& path, OnText onLoad);

  // Writes a file of the version cache, which no list comes to know of. False when it cannot.
  bool SaveToCache(std::string_view path, std::string_view data) const;

  // Whether the last load of the file found the package's copy damaged while the server lists no other:
  // loading it again, or downloading it, gives the same.
  bool IsDamaged(std::string_view group, std::string_view path) const;
  // Whether the last download of the file could not be written for want of room: trying again gives the same
  // until room is made.
  bool LacksRoom(std::string_view group, std::string_view path) const;
  // Whether this run has refused the server's list of the group for its length: it is asked for again at the
  // next start.
  bool IsListRefused(std::string_view group) const;

  // Gives the connection to the song that is about to be played, or to the home window.
  void ClearTask() { queue.ClearTask(); }

  // Seconds that a new copy of a held file may hold up its load.
  static constexpr double kNewCopyPatience = 3;

  DownloadQueue queue;
  LocalVersion verLocal;
  // The package's folder and the version cache's.
  std::filesystem::path localurl;
  std::filesystem::path cacheurl;

 private:
  template <class T>
  using Decoder = LoadStreamingAssets::Decoder<T>;

  // How far one load has gone: whether it may read the lists again when the server holds another copy, and
  // whether what stands at the file's place has been looked at. `late` is called once, at its time, if the
  // load's request is under way then, whichever of its requests that is.
  struct Attempt {
    struct Late {
      double due;
      std::function<void()> call;
    };
    bool mayReread = true;
    bool placeChecked = false;
    std::optional<Late> late;
  };

  // With `anyVersion`, a list that the server names is taken even when it is older than the device's.
  void MergeRemote(const RemoteVersion& remote, bool anyVersion = false);
  void Fetch(const std::string& group, const std::string& path, OnDownResult onDown, OnProgress onProgress,
             bool UpdateVerInfo, Attempt attempt);
  // After the server sent another copy than the list names: reads the lists again and fetches the copy that
  // they name now, or, when they name the same, answers with the refusal.
  void FetchAsListedNow(const std::string& group, const std::string& path, const DownResult& refused,
                        OnDownResult onDown, OnProgress onProgress, bool UpdateVerInfo,
                        std::optional<Attempt::Late> late);
  // Whether the device holds the listed copy of the file, as the list says.
  static bool IsCurrentCopy(const ResInfo& file);
  // Takes a copy at the file's place that is the listed file, and removes one that no list accounts for.
  void CheckPlace(const std::string& group, const std::string& path, const std::filesystem::path& place,
                  std::function<void(bool taken)> then);
  // Whether the copy that the device holds is still the one a read began with.
  bool IsSameCopy(const std::string& group, const std::string& path, bool downloaded,
                  const std::optional<ResInfo>& expected);
  // Whether the device's list of the group is that of the server, as this run has read it.
  bool IsListCurrent(std::string_view group);
  void RecordDownload(const std::string& group, const std::string& path, bool UpdateVerInfo,
                      const DownResult& result);
  // Reads a listed file from where its state says. `markLost` has a downloaded file that cannot be read
  // downloaded by the next load, and names one of the package that cannot be read as damaged.
  template <class T>
  void Read(const std::string& group, const std::string& path, Decoder<T> decode,
            std::function<void(T)> onLoad, bool markLost = true);
  // Has a file that could not be read fetched by the next load, removing the `downloaded` copy, if any.
  void ForgetCopy(ResInfo& file, const std::filesystem::path& downloaded);
  // What the device holds of a file must be, where a list tells.
  std::optional<ResInfo> HeldCopy(const std::string& group, const std::string& path);
  // Reads the copy of a file that the device holds, and answers with it.
  template <class T>
  using HeldReader = std::function<void(std::function<void(T)>)>;
  // Reads a file, downloading it first when the device lacks it. When the server lists a new copy of a file
  // that the device holds (or that `readHeld` gives), the held one answers if the new one has not come
  // within `kNewCopyPatience`.
  template <class T>
  void DownloadAndRead(const std::string& group, const std::string& path, Decoder<T> decode,
                       std::function<void(T)> onLoad, OnProgress onProgress,
                       std::function<void()> onDownloaded = {}, HeldReader<T> readHeld = {});

  std::string remoteurl_;
  // The server's version, once this run has read it.
  std::optional<int> serverVer_;
  LoadStreamingAssets streamingAssetsMgr_;
  // "group/path" of the files that `IsDamaged` names.
  std::set<std::string, std::less<>> damaged_;
  // "group/path" of the files that `LacksRoom` names.
  std::set<std::string, std::less<>> noRoom_;
  // The groups whose server list this run refused for its length.
  std::set<std::string, std::less<>> refusedLists_;
};

}  // namespace lanefall::inline resources
