/*
 * Wraps POSIX file calls so that a failure becomes an exception, and builds replacing and
 * appending on a small owning `File`. `Replace` writes a temporary file beside the target and
 * renames it over the target; `Append` notes the old length and cuts back to it on failure. The
 * remaining methods are thin layers over `access` and `std::filesystem`.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// Only the owner may read and write; `open` applies this just to files it creates.
constexpr mode_t kPrivate = 0600;

// Reads `errno`, so it must directly follow the call that failed.
[[noreturn]] void ThrowErrno(const std::string& path) {
  throw std::system_error(errno, std::generic_category(), path);
}

/// An open file whose every step is checked.
class File {
 public:
  File(std::string path, int flags)
      : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, kPrivate)) {
    if (descriptor_ < 0) ThrowErrno(path_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  std::string ReadAll() {
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    // A count of 0 is the end of the file. A negative one is true as well and goes to
    // `Transferred`, which throws, or returns 0 after an interrupting signal so that the read is
    // tried again.
    while (const ssize_t count = read(descriptor_, buffer.data(), buffer.size())) {
      bytes.append(buffer.data(), Transferred(count));
    }
    return bytes;
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      // `write` may take only part: if 4 of 10 bytes are taken, the next round offers the
      // remaining 6.
      bytes.remove_prefix(Transferred(write(descriptor_, bytes.data(), bytes.size())));
    }
  }

  off_t Size() const {
    // Moves the file offset to the end, which does not disturb `Append`, as `O_APPEND` writes
    // there anyway.
    const off_t size = lseek(descriptor_, 0, SEEK_END);
    if (size < 0) ThrowErrno(path_);
    return size;
  }

  void Sync() {
    if (fsync(descriptor_) != 0) ThrowErrno(path_);
  }

  void Close() {
    // The descriptor is given up before the result is checked, so the destructor does not close it
    // again when this throws.
    if (close(std::exchange(descriptor_, -1)) != 0) ThrowErrno(path_);
  }

 private:
  std::size_t Transferred(ssize_t count) const {
    if (count < 0 && errno != EINTR) ThrowErrno(path_);
    return std::max<ssize_t>(count, 0);
  }

  std::string path_;
  int descriptor_;
};

}  // namespace

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Files::Read(const std::string& path) {
  // `errno` comes from the `access` call in `Exists`. Any other reason, such as a denied folder,
  // goes on to `open`, which reports it.
  if (!Exists(path) && errno == ENOENT) return std::nullopt;
  return File(path, O_RDONLY).ReadAll();
}

void Files::Replace(const std::string& path, std::string_view bytes, Durability durability) {
  const std::string temporary = path + ".tmp";
  try {
    File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(bytes);
    // The bytes must reach the disk before the rename does, or a power cut could leave the new
    // name on incomplete contents.
    if (durability == Durability::Disk) file.Sync();
    // Closed by hand because the destructor would drop an error.
    file.Close();
    if (std::rename(temporary.c_str(), path.c_str()) != 0) ThrowErrno(path);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  if (durability == Durability::Disk) {
    // The rename is a change to the folder, which needs a sync of its own. `absolute` gives even a
    // bare file name a parent folder.
    File(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
  }
}

void Files::Append(const std::string& path, std::string_view bytes) {
  File file(path, O_WRONLY | O_CREAT | O_APPEND);
  const off_t before = file.Size();
  try {
    file.Write(bytes);
    file.Close();
  } catch (...) {
    // What was written in part would run into whatever comes next.
    truncate(path.c_str(), before);
    throw;
  }
}

void Files::Delete(const std::string& path) { std::filesystem::remove(path); }

std::string Files::SetAside(const std::string& path) {
  // For `a.json` this tries `a.json.damaged-1`, then `a.json.damaged-2`, until a name is free.
  for (int number = 1;; ++number) {
    std::string aside = fmt::format("{}.damaged-{}", path, number);
    if (Exists(aside)) continue;
    std::filesystem::rename(path, aside);
    return aside;
  }
}

void Files::CreateFolder(const std::string& path) { std::filesystem::create_directories(path); }

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  if (!Exists(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  // A directory iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
