/*
 * Creates the data folder, claims it with a lock and builds paths inside it. `Open` has to come
 * first, as the static methods read the path it stores in the service.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/base/service.h"

namespace engine {

DataFolder::~DataFolder() {
  // Closing the descriptor gives up the lock.
  if (lock_ >= 0) close(lock_);
}

void DataFolder::Open(std::string path) {
  path_ = std::move(path);
  const auto refuse = [this](std::string_view why) {
    throw std::runtime_error(fmt::format("the data folder {} {}", path_, why));
  };

  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (error) refuse("cannot be created: " + error.message());
  // The lock is on the folder itself, so that claiming it changes no file.
  lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0 || access(path_.c_str(), W_OK) != 0) {
    refuse(fmt::format("cannot be written: {}", std::strerror(errno)));
  }
  // `LOCK_NB` makes the call return at once instead of waiting for the other holder. Only a lock
  // held elsewhere is refused.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    refuse("is in use by another running copy");
  }
}

const std::string& DataFolder::Path() { return Service<DataFolder>().path_; }

std::string DataFolder::PathOf(std::string_view name) { return fmt::format("{}/{}", Path(), name); }

}  // namespace engine
