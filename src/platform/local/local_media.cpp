/*
 * Lets the player pick a song or a picture from the game's folders through the shared
 * `FileChooser`. Songs are offered at once, pictures only after the permission has been asked for.
 * The folder is listed anew for each question.
 */
#include "platform/local/local_media.h"

#include "engine/base/registry.h"
#include "engine/storage/files.h"
#include "platform/folders.h"
#include "platform/local/file_chooser.h"

namespace lanefall::inline platform {
namespace {

constexpr const char* kReadPictures = "android.permission.READ_MEDIA_IMAGES";

}  // namespace

std::vector<std::filesystem::path> LocalMusicLibrary::Scan() {
  return ListFiles(Shared<Folders>().music, {".mp3"});
}

void LocalMusicLibrary::ExportSong(const Object* owner, std::function<void(const std::string&)> answer) {
  Shared<FileChooser>().Open(FileChooser::Kind::Song, Scan(), owner, std::move(answer));
}

PermissionState LocalPicturePicker::Permission() const { return Shared<Permissions>().Check(kReadPictures); }

void LocalPicturePicker::Pick(const Object* owner, std::function<void(const std::string&)> answer) {
  Shared<Permissions>().Request(owner, {kReadPictures}, [this, owner, answer](const auto&) {
    // The state is checked again here, and the callback's own argument is not used. A refusal
    // answers with an empty path, just like a cancelled choice.
    if (Permission() != PermissionState::Granted) return answer({});
    Shared<FileChooser>().Open(FileChooser::Kind::Picture,
                               ListFiles(Shared<Folders>().pictures, {".jpg", ".jpeg", ".png"}), owner,
                               answer);
  });
}

}  // namespace lanefall::inline platform
