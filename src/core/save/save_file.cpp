#include "core/save/save_file.h"

#include "core/utils/utils.h"
#include "engine/base/service.h"
#include "engine/storage/file_writer.h"

namespace game {
namespace {

struct SaveEvents {
  Event<const std::string&> writing;
};

/// Beyond this a double no longer counts in ones, so play cannot have saved more.
constexpr double kLargestAmount = 9'007'199'254'740'992.0;

/// Rejects a record that has lost part of itself on the way.
void CheckWhole(const GameData& data) {
  const PlayerData& player = data.playerData;
  // Claiming a quest is the one way to gain account experience.
  if (player.questDatas.empty() && player.accountExp > 0) {
    throw JsonError(
        fmt::format("{}: the quests are missing, though some have been claimed", SaveFile::kName));
  }
}

/// Brings amounts that play cannot have made into the range that it can.
void TameAmounts(GameData& data) {
  for (Collectible& currency : data.collectibles) {
    const double tamed = std::clamp(currency.amount, 0.0, kLargestAmount);
    if (tamed == currency.amount) continue;
    LogError("the saved amount {} of currency {} cannot come from play; it is taken as {}",
             currency.amount, currency.id, tamed);
    currency.amount = tamed;
  }
}

}  // namespace

std::string EncodeSave(const GameData& data, std::string_view key) {
  return Utils::XOROperator(ToJson(data), key);
}

GameData DecodeSave(std::string_view bytes, std::string_view key, GameData fresh) {
  const std::string text = Utils::XOROperator(bytes, key);
  ReadJson(JsonNode::Parse(text, std::string(SaveFile::kName), JsonMode::Saved), fresh);
  CheckWhole(fresh);
  return fresh;
}

GameData SaveFile::Load(const GameData& fresh) {
  // What is still on its way to the file is read back, or its failure told.
  Service<FileWriter>().Flush();
  ReportFailures();
  isUnreadable_ = false;
  try {
    const std::optional<std::string> bytes = Files::Read(path_);
    if (!bytes) return fresh;
    Log("file exist");
    GameData data = DecodeSave(*bytes, key_, fresh);
    TameAmounts(data);
    return data;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
  }
  isUnreadable_ = true;
  TrySetAside();
  return fresh;
}

void SaveFile::Save(const GameData& data, Files::Durability durability) {
  if (isUnreadable_ && !TrySetAside()) return;
  Writing()(path_);
  FileWriter& writer = Service<FileWriter>();
  try {
    // The scramble is one more pass over the whole save, which the writer's thread makes.
    writer.Replace(path_, Json(data), durability,
                   [key = key_](std::string_view json) { return Utils::XOROperator(json, key); });
  } catch (const std::exception& error) {
    LogError("the game was not saved: {}", error.what());
  }
  if (durability == Files::Durability::Disk) writer.Flush();
  ReportFailures();
}

void SaveFile::ReportFailures() {
  for (const std::string& failure : Service<FileWriter>().TakeFailures(path_)) {
    LogError("the game was not saved: {}", failure);
  }
}

std::string SaveFile::Json(const GameData& data) {
  JsonWriter writer(std::move(json_));
  WriteJson(writer, data);
  json_ = writer.Take();
  return json_;
}

Event<const std::string&>& SaveFile::Writing() { return Service<SaveEvents>().writing; }

bool SaveFile::TrySetAside() {
  try {
    if (Files::Exists(path_)) {
      keptCopy_ = Files::SetAside(path_);
      LogError("the unreadable save is kept as {}", *keptCopy_);
    }
    isUnreadable_ = false;
  } catch (const std::exception& error) {
    LogError("nothing is saved while the unreadable save cannot be moved: {}", error.what());
  }
  return !isUnreadable_;
}

}  // namespace game
