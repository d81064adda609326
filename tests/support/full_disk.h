#pragma once

#include <csignal>

#include <sys/resource.h>

namespace lanefall {

// While it lives, no file of this process can grow: each write fails as on a disk with no room.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_;
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace lanefall
