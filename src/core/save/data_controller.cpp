/*
 * Loads, changes and writes the save record. Currency changes go through the Change methods, which
 * update the amount, notify listeners and request a save. An ordinary request only sets a flag,
 * and LateUpdate turns it into one write per frame; a request for stronger durability writes
 * immediately. The file must be set up in OnRegistration before anything loads or saves.
 */
#include "core/save/data_controller.h"

#include "ads/firebase_service_controller.h"
#include "core/config/settings.h"
#include "core/messages/message_manager.h"
#include "core/timing/constant.h"
#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/storage/data_folder.h"

namespace game {
namespace {

// Serves both as the fallback handed to the loader and as the result of a reset, so the two start
// with the same collectibles.
GameData FreshRecord() { return GameData(Content<Collectibles>().collectibles); }

void Announce(const std::string& currency, double amount, std::string_view itemName) {
  Send(KyrMessageType::OnCurrencyChange);
  Data().SaveData();
  // Analytics gets a whole, unsigned amount: -12.7 is reported as 12 spent. An amount of 0 is
  // still announced and saved but reported as neither earned nor spent.
  const auto whole = Truncate<std::int64_t>(std::abs(amount));
  if (amount > 0) Analytics().EventEarnVirtualCurrency(currency, whole, std::string(itemName));
  if (amount < 0) Analytics().EventSpendVirtualCurrency(currency, whole, std::string(itemName));
}

}  // namespace

void DataController::OnRegistration() {
  file_.emplace(DataFolder::PathOf(SaveFile::kName), Settings::Current().saveKey);
  Application::Current().targetFrameRate = Constant::kFrameRate;
}

void DataController::LoadData() { gameData = file_->Load(FreshRecord()); }

void DataController::ResetData() { gameData = FreshRecord(); }

void DataController::SaveData(Files::Durability durability) {
  if (durability == Files::Durability::Process) {
    isSavePending_ = true;
    return;
  }
  // The immediate write covers the whole record, so a save still waiting for the end of the frame
  // is no longer needed.
  isSavePending_ = false;
  file_->Save(gameData, durability);
}

void DataController::LateUpdate() {
  FlushSave();
  file_->ReportFailures();
}

void DataController::FlushSave() {
  if (!isSavePending_) return;
  isSavePending_ = false;
  file_->Save(gameData, Files::Durability::Process);
}

Collectible& DataController::GetCollectibleById(double id) {
  for (Collectible& collectible : gameData.collectibles) {
    if (collectible.id == id) return collectible;
  }
  return gameData.collectibles.emplace_back(id, 0);
}

void DataController::SetEnegy(double amount) {
  // A negative amount is stored as 0 and one above the capacity as the capacity, so callers need
  // not check the range.
  const double capped = std::clamp<double>(amount, 0, Constant::ENEGY_CAPACITY);
  GetCollectibleById(Collectible::kEnergy).amount = static_cast<float>(capped);
}

void DataController::ChangeCoin(double amount, std::string_view itemName) {
  SetCoin(Coin() + amount);
  Announce("coin", amount, itemName);
  Send(KyrMessageType::OnUpdateEnoughPrice);
}

void DataController::ChangeGem(double amount, std::string_view itemName) {
  SetGem(Gem() + amount);
  Announce("gem", amount, itemName);
}

void DataController::ChangeTicket(double amount, std::string_view /*itemName*/) {
  SetTicket(Ticket() + amount);
  // Tickets bypass Announce, so no analytics event is sent for them.
  Send(KyrMessageType::OnCurrencyChange);
  Send(KyrMessageType::OnUpdateBtnAds);
  SaveData();
}

}  // namespace game
