#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/bag_data.h"
#include "core/save/player_data.h"
#include "core/save/player_storage.h"

namespace game {

/// The amount of one currency.
struct Collectible {
  static constexpr double kCoin = 1'000'000;
  static constexpr double kGem = 2;
  static constexpr double kTicket = 3;
  static constexpr double kEnergy = 4;

  double id = 0;
  double amount = 0;

  void Describe(Fields& field);
};

/// The currencies with which a new game starts.
struct Collectibles {
  static constexpr const char* kAddress = "json/collectible_data.json";

  std::vector<Collectible> collectibles;

  void Describe(Fields& field);
};

/// The levels that all villagers share.
struct AIWorkerStat {
  int levelTool = 0;
  int levelBag = 0;

  void Describe(Fields& field);
};

/// One offer of the daily resource shop.
struct DailyShopResource {
  ItemType type = ItemType::Wood;
  int amount = 0;
  int price = 0;
  int salePercent = 0;
  bool isBuy = false;

  void Describe(Fields& field);
};

// The next four records are part of the file and nothing more.

struct GatchaChestData {
  int epicChestOpenNumber = 0;
  int epicSChestOpenNumber = 0;

  void Describe(Fields& field);
};

struct ItemDailyData {
  int state = 0;

  void Describe(Fields& field);
};

struct ShopData {
  int boxOffer = 0;
  int bigBoxOffer = 0;
  int x2AllProfit = 0;

  void Describe(Fields& field);
};

struct DailyDealData {
  int canShowDailyDeal = 0;
  int dailyDealBought = 0;
  int FreeCash = 0;
  int smallBox = 0;

  void Describe(Fields& field);
};

/// All progress. The fields are the keys of the save file, in its order; the times are stamps.
struct GameData {
  explicit GameData(std::vector<Collectible> startingCollectibles = {})
      : collectibles(std::move(startingCollectibles)) {}

  PlayerData playerData;
  AIWorkerStat aIWorkerStat;
  GatchaChestData gatchaChestData;
  std::vector<Collectible> collectibles;
  std::vector<ItemDailyData> listdailyRw;
  std::vector<DailyShopResource> listdailyshopData;
  PlayerStorage playerStorage;
  BagData bagData;
  ShopData shopData;
  /// The last reward chest handed out, shared with the chest in the world. Never empty.
  std::shared_ptr<ChestData> lastChest = std::make_shared<ChestData>();
  std::string playerName;
  /// Claims of gems for an advert that are left today.
  int freeGemCount = 0;
  /// The day of the year of the last such claim; -1 for never.
  int dayWatchAdsGem = -1;
  bool freegemtaken = false;
  int pricerefreshDailypack = 2;
  float timeMount = 0;
  float timeResetDailyShop = 0;
  float timeBoostAxe = 0;
  float timeBoostPickxe = 0;
  float timeBoostScythe = 0;
  DailyDealData dailyDeal;
  int resourceUnlockedCount = 0;
  int freeGetinDunCount = 2;
  float timeResetGetinDun = 0;
  bool isTriggerGoldenAxePanel = false;
  bool isTriggerMount = false;
  bool isBoughtBackpack = false;
  int GDPR = -1;
  int loginType = 2;
  std::string userType = "f";
  bool isRestored = false;
  bool isForVideo = false;
  bool isRewind = false;
  bool isFirstTimex2 = false;
  int lastDateCollectDaily = 0;
  bool isGemBought = false;
  bool showBtnBag = false;
  bool showBtnShop = false;
  bool showBtnEquipment = false;
  bool isFirstTimeShowMarket = true;
  /// What a newer version has saved beside these, to be saved again as it was.
  OtherKeys otherKeys;

  /// No state belongs to a chapter.
  void ResetGameStateData(int /*chapter*/) {}

  void Describe(Fields& field);
};

}  // namespace game
