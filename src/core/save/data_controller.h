#pragma once

#include <optional>
#include <string_view>

#include "core/save/game_data.h"
#include "core/save/save_file.h"
#include "engine/scene/singleton.h"

namespace game {

/// Owns the save record and the currencies in it.
class DataController : public Singleton<DataController> {
 public:
  DataController() { isPersistent = true; }

  GameData gameData;

  void LoadData();
  /// Starts a fresh record, which reaches the file with the next save.
  void ResetData();
  /// Writes the whole record: to the disk at once, otherwise when this frame's changes are all in,
  /// so that the many saves of a busy frame cost one. It never throws, so no purchase is cut short
  /// by a full disk.
  void SaveData(Files::Durability durability = Files::Durability::Process);
  /// Writes a save that is waiting for the end of the frame now.
  void FlushSave();
  /// Where an unreadable save has been kept since the last call, for the player to be told.
  std::optional<std::string> TakeDamagedCopy() { return file_->TakeKeptCopy(); }

  /// A missing entry is added with an amount of 0.
  Collectible& GetCollectibleById(double id);

  double Coin() { return GetCollectibleById(Collectible::kCoin).amount; }
  double Gem() { return GetCollectibleById(Collectible::kGem).amount; }
  double Ticket() { return GetCollectibleById(Collectible::kTicket).amount; }
  double Enegy() { return GetCollectibleById(Collectible::kEnergy).amount; }

  // The plain setters neither announce nor save.
  void SetCoin(double amount) { GetCollectibleById(Collectible::kCoin).amount = amount; }
  void SetGem(double amount) { GetCollectibleById(Collectible::kGem).amount = amount; }
  void SetTicket(double amount) { GetCollectibleById(Collectible::kTicket).amount = amount; }
  void SetEnegy(double amount);

  // These add a signed amount, announce it and save; the spender tests the balance first.
  // `itemName` is the reason, for analytics.
  void ChangeCoin(double amount, std::string_view itemName);
  void ChangeGem(double amount, std::string_view itemName);
  void ChangeTicket(double amount, std::string_view itemName);

 private:
  void OnRegistration() override;
  void OnEnable() override { LoadData(); }
  void LateUpdate() override;

  std::optional<SaveFile> file_;
  bool isSavePending_ = false;
};

// What most of the game needs of the controller.
inline DataController& Data() { return DataController::Instance(); }
inline GameData& Saved() { return Data().gameData; }
inline PlayerData& SavedPlayer() { return Saved().playerData; }
inline BagData& Bag() { return Saved().bagData; }

}  // namespace game
