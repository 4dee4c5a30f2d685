/*
 * Appends lines to a file of limited size. A new line joins those still waiting, the backlog is
 * trimmed, and all of it is written in one go; a failed write leaves it for the next call.
 */
#include "providers/records/line_file.h"

#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace providers {

using engine::Files;

void LineFile::Append(std::string line) {
  waiting_ += line;
  waiting_ += '\n';
  TrimWaiting();
  try {
    Write(engine::DataFolder::PathOf(name_), waiting_);
    // Reached only if the write did not throw.
    waiting_.clear();
  } catch (const std::system_error& error) {
    if (!std::exchange(hasFailed_, true)) engine::LogError("{}", error.what());
  }
}

void LineFile::Write(const std::string& path, const std::string& lines) {
  // The file is read for its size once; later appends just add to the count.
  if (!size_) size_ = CloseTornLine(path);
  if (*size_ + lines.size() > capacity_) {
    // The old copy is made before the file is deleted, so a failure here leaves the lines in
    // place.
    Files::Replace(path + ".old", Files::Read(path).value_or(""));
    Files::Delete(path);
    size_ = 0;
  }
  Files::Append(path, lines);
  *size_ += lines.size();
}

std::size_t LineFile::CloseTornLine(const std::string& path) {
  const std::string kept = Files::Read(path).value_or("");
  if (kept.empty() || kept.back() == '\n') return kept.size();
  Files::Append(path, "\n");
  return kept.size() + 1;
}

void LineFile::TrimWaiting() {
  while (waiting_.size() > capacity_) {
    const std::size_t end = waiting_.find('\n');
    // The newest line is written however long it is.
    if (end + 1 == waiting_.size()) return;
    waiting_.erase(0, end + 1);
  }
}

}  // namespace providers
