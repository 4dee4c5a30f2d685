#include "providers/records/line_file.h"

#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace providers {

using engine::Files;

void LineFile::Append(std::string line) {
  line += '\n';
  try {
    Write(engine::DataFolder::PathOf(name_), line);
  } catch (const std::system_error& error) {
    if (!std::exchange(hasFailed_, true)) engine::LogError("{}", error.what());
  }
}

void LineFile::Write(const std::string& path, const std::string& line) {
  if (!size_) size_ = Files::Read(path).value_or("").size();
  if (*size_ + line.size() > capacity_) {
    Files::Replace(path + ".old", Files::Read(path).value_or(""));
    Files::Delete(path);
    size_ = 0;
  }
  Files::Append(path, line);
  *size_ += line.size();
}

}  // namespace providers
