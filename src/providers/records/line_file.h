#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace providers {

/// A file of lines in the data folder. When it is full it becomes "<name>.old", in place of the one
/// before. Each line is written whole or not at all. Lines that the disk does not take wait for the
/// next line, as many as the file holds, the oldest making way; the trouble is logged once.
class LineFile {
 public:
  static constexpr std::size_t kUsualCapacity = 512 * 1024;

  explicit LineFile(std::string name, std::size_t capacity = kUsualCapacity)
      : name_(std::move(name)), capacity_(capacity) {}

  void Append(std::string line);

 private:
  void Write(const std::string& path, const std::string& lines);
  /// Ends a line that an earlier run has left unfinished, so that the next one starts apart from
  /// it, and gives the size of the file.
  static std::size_t CloseTornLine(const std::string& path);
  /// Drops the oldest waiting lines until the rest fit into an empty file, or one is left.
  void TrimWaiting();

  std::string name_;
  std::size_t capacity_;
  /// The lines that are yet to be written, each with its line break.
  std::string waiting_;
  /// Unknown until the first line of the run.
  std::optional<std::size_t> size_;
  bool hasFailed_ = false;
};

}  // namespace providers
