#include "engine/storage/files.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

namespace lanefall::inline engine {
namespace fs = std::filesystem;
namespace {

bool HasExtension(const fs::path& file, const std::vector<std::string_view>& extensions) {
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::ranges::find(extensions, extension) != extensions.end();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  std::string bytes(size, '\0');
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // Named after the thread, so that two writers of one file never share a draft.
  const fs::path draft = fmt::format("{}.{}.new", file.string(), gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  stream.close();
  if (stream) fs::rename(draft, file, error);
  if (stream && !error) return true;
  fs::remove(draft, error);
  return false;
}

bool IsSafeRelativePath(std::string_view path) {
  const auto forbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '\\'; };
  if (path.empty() || path.front() == '/' || std::ranges::any_of(path, forbidden)) return false;
  const fs::path parts(path);
  return std::find(parts.begin(), parts.end(), "..") == parts.end();
}

std::vector<fs::path> ListFiles(const fs::path& folder, const std::vector<std::string_view>& extensions) {
  std::vector<fs::path> files;
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored)) {
      if (extensions.empty() || HasExtension(entry->path(), extensions)) files.push_back(entry->path());
    } else if (entry->path().filename().string().starts_with('.')) {
      entry.disable_recursion_pending();
    }
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace lanefall::inline engine
