#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The folder in which the application keeps what outlasts a run. One running copy holds it at a
/// time.
class DataFolder {
 public:
  ~DataFolder();

  /// Creates and claims the folder; throws when it cannot be written or is in use.
  void Open(std::string path);

  static const std::string& Path();
  static std::string PathOf(std::string_view name);

 private:
  std::string path_;
  int lock_ = -1;
};

}  // namespace engine
