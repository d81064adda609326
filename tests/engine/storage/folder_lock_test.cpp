/*
 * Holds a folder by constructing a FolderLock and lets it go when that object is destroyed. A
 * second attempt while the first is alive must throw Busy, even from within the same process. The
 * other tests put obstacles in the lock file's place, swap the lock call for a failing one, and
 * kill a forked holder.
 */
#include "engine/storage/folder_lock.h"

#include <cerrno>
#include <csignal>
#include <functional>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/temp_folder.h"

namespace lanefall {
namespace {

TEST(FolderLock, AFolderHasOneHolderAtATime) {
  const TempFolder temp;
  const std::filesystem::path folder = temp.Path() / "new" / "data";
  {
    const FolderLock first(folder);
    try {
      const FolderLock second(folder);
      ADD_FAILURE() << "a second holder was let in";
    } catch (const FolderLock::Busy& busy) {
      EXPECT_EQ(busy.folder, folder);
    }
    const FolderLock other(temp.Path() / "other");
  }
  EXPECT_NO_THROW(FolderLock{folder});
}

TEST(FolderLock, NothingInTheFolderKeepsItFromBeingHeldOnce) {
  const TempFolder temp;
  const std::filesystem::path folder = temp.Path() / "data";
  const std::pair<const char*, std::function<void()>> obstacles[] = {
      {"a folder named lock", [&] { std::filesystem::create_directories(folder / "lock"); }},
      {"a lock that cannot be made",
       [&] {
         std::filesystem::create_directories(folder);
         // The link points into a folder that does not exist, so a file cannot be created through
         // it either.
         std::filesystem::create_symlink(temp.Path() / "nowhere" / "lock", folder / "lock");
       }},
  };
  for (const auto& [obstacle, make] : obstacles) {
    SCOPED_TRACE(obstacle);
    std::filesystem::remove_all(folder);
    make();
    const FolderLock first(folder);
    EXPECT_THROW(FolderLock{folder}, FolderLock::Busy);
    // symlink_status does not follow links, so a link left in place would fail here.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / "lock")));
  }
}

// Some network mounts answer every lock with ENOLCK: there the game plays, as it cannot tell a second copy.
TEST(FolderLock, AFolderThatCannotBeLockedIsPlayedUnheld) {
  const TempFolder temp;
  // The call is shared by all FolderLocks, so it must be put back before a real lock is tried
  // below.
  const FolderLock::LockCall before = FolderLock::lockCall;
  FolderLock::lockCall = [](int, int) {
    errno = ENOLCK;
    return -1;
  };
  EXPECT_NO_THROW(FolderLock{temp.Path()});
  FolderLock::lockCall = before;
  const FolderLock held(temp.Path());
  EXPECT_THROW(FolderLock{temp.Path()}, FolderLock::Busy);
}

TEST(FolderLock, AKilledHolderLetsGo) {
  const TempFolder temp;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    const FolderLock held(temp.Path());
    const char told = 1;
    // The byte goes out only once the lock is held, so the parent cannot try too early.
    static_cast<void>(write(ready[1], &told, 1));
    pause();
    std::_Exit(0);
  }
  char told = 0;
  ASSERT_EQ(read(ready[0], &told, 1), 1);
  EXPECT_THROW(FolderLock{temp.Path()}, FolderLock::Busy);
  kill(holder, SIGKILL);
  // kill only sends the signal; waiting makes sure the holder is gone before the folder is tried.
  waitpid(holder, nullptr, 0);
  EXPECT_NO_THROW(FolderLock{temp.Path()});
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace lanefall
