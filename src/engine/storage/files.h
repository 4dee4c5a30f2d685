#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Files as bytes. What fails throws a `std::system_error` that names the path.
class Files {
 public:
  enum class Durability {
    /// Survives the end of the process.
    Process,
    /// Has reached the disk when the call returns.
    Disk,
  };

  static bool Exists(const std::string& path);
  /// None when there is no such file.
  static std::optional<std::string> Read(const std::string& path);
  /// Whatever happens meanwhile, `path` holds either its old or its new bytes.
  static void Replace(const std::string& path, std::string_view bytes,
                      Durability durability = Durability::Process);
  /// Adds all of `bytes` or, when that fails, none of them.
  static void Append(const std::string& path, std::string_view bytes);
  /// A file that is not there is no error.
  static void Delete(const std::string& path);
  /// Renames a damaged file to a name that is not taken, and returns that.
  static std::string SetAside(const std::string& path);

  static void CreateFolder(const std::string& path);
  /// The names in a folder, sorted; none when there is no such folder.
  static std::vector<std::string> List(const std::string& folder);
};

}  // namespace engine
