#include "core/save/save_file.h"

#include "core/utils/utils.h"
#include "engine/base/service.h"

namespace game {
namespace {

struct SaveEvents {
  Event<> writing;
};

}  // namespace

std::string EncodeSave(const GameData& data, std::string_view key) {
  return Utils::XOROperator(ToJson(data), key);
}

GameData DecodeSave(std::string_view bytes, std::string_view key, GameData fresh) {
  const std::string text = Utils::XOROperator(bytes, key);
  ReadJson(JsonNode::Parse(text, std::string(SaveFile::kName)), fresh);
  return fresh;
}

GameData SaveFile::Load(const GameData& fresh) {
  isUnreadable_ = false;
  try {
    const std::optional<std::string> bytes = Files::Read(path_);
    if (!bytes) return fresh;
    Log("file exist");
    return DecodeSave(*bytes, key_, fresh);
  } catch (const std::exception& error) {
    LogError("{}", error.what());
  }
  isUnreadable_ = true;
  TrySetAside();
  return fresh;
}

void SaveFile::Save(const GameData& data, Files::Durability durability) {
  if (isUnreadable_ && !TrySetAside()) return;
  Writing()();
  try {
    Files::Replace(path_, EncodeSave(data, key_), durability);
  } catch (const std::exception& error) {
    LogError("the game was not saved: {}", error.what());
  }
}

Event<>& SaveFile::Writing() { return Service<SaveEvents>().writing; }

bool SaveFile::TrySetAside() {
  try {
    if (Files::Exists(path_)) LogError("the unreadable save is kept as {}", Files::SetAside(path_));
    isUnreadable_ = false;
  } catch (const std::exception& error) {
    LogError("nothing is saved while the unreadable save cannot be moved: {}", error.what());
  }
  return !isUnreadable_;
}

}  // namespace game
