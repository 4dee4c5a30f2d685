#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace providers {

/// A file of lines in the data folder. When it is full it becomes "<name>.old", in place of the one
/// before. Trouble with the disk loses lines and is logged once.
class LineFile {
 public:
  static constexpr std::size_t kUsualCapacity = 512 * 1024;

  explicit LineFile(std::string name, std::size_t capacity = kUsualCapacity)
      : name_(std::move(name)), capacity_(capacity) {}

  void Append(std::string line);

 private:
  void Write(const std::string& path, const std::string& line);

  std::string name_;
  std::size_t capacity_;
  /// Unknown until the first line of the run.
  std::optional<std::size_t> size_;
  bool hasFailed_ = false;
};

}  // namespace providers
