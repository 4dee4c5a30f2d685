#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/save/game_data.h"
#include "engine/storage/files.h"

namespace game {

/// The record as scrambled JSON.
std::string EncodeSave(const GameData& data, std::string_view key);
/// Missing keys keep the values of `fresh`. Throws when `bytes` are no save, or a save that has
/// lost values on the way.
GameData DecodeSave(std::string_view bytes, std::string_view key, GameData fresh);

/// The file that holds all progress. It never destroys what it cannot replace: trouble is logged,
/// and leaves on the disk what was there.
class SaveFile {
 public:
  static constexpr std::string_view kName = "data.dat";

  SaveFile(std::string path, std::string key) : path_(std::move(path)), key_(std::move(key)) {}

  /// Gives `fresh` when the file is missing or unreadable; an unreadable one is moved aside.
  /// Amounts that play cannot have made are brought into range, with a line in the log.
  GameData Load(const GameData& fresh);
  /// Hands the record to the application's `FileWriter`; a save with `Durability::Disk` waits
  /// until it is on the disk.
  void Save(const GameData& data, Files::Durability durability);
  /// Logs the writes of the file that have failed since the last call, such as on a full disk.
  void ReportFailures();
  /// The path of the copy that an unreadable save has become since the last call, for the player.
  std::optional<std::string> TakeKeptCopy() { return std::exchange(keptCopy_, std::nullopt); }

  /// Raised with the file's path before each write of it, so that what must never fall behind it,
  /// such as a simulated clock, can be kept first.
  static Event<const std::string&>& Writing();

 private:
  bool TrySetAside();
  /// The record as plain JSON, written in the room of the last.
  std::string Json(const GameData& data);

  std::string path_;
  std::string key_;
  bool isUnreadable_ = false;
  std::optional<std::string> keptCopy_;
  /// The last save's JSON, whose room the next one reuses.
  std::string json_;
};

}  // namespace game
