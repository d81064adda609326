/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "engine/base/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace lanefall::inline engine {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "lanefall-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // With an error code, a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace lanefall::inline engine
