/*
 * Lists, for each part of the save record, the fields to store and the key of each. The Describe
 * of GameData is the root, and the parts it names have their own. The keys are the stored format:
 * a member can be renamed freely, but a changed key no longer matches the value in existing saves.
 * A new member is not stored until it is listed here.
 */
#include "core/save/game_data.h"

namespace game {

void Collectible::Describe(Fields& field) {
  field("id", id);
  field("amount", amount);
}

// This wraps the list for the content asset that supplies the starting amounts; GameData holds the
// same kind of list directly under its own key.
void Collectibles::Describe(Fields& field) { field("collectibles", collectibles); }

void AIWorkerStat::Describe(Fields& field) {
  field("levelTool", levelTool);
  field("levelBag", levelBag);
}

void DailyShopResource::Describe(Fields& field) {
  field("type", type);
  field("amount", amount);
  field("price", price);
  field("salePercent", salePercent);
  field("isBuy", isBuy);
}

void GatchaChestData::Describe(Fields& field) {
  field("epicChestOpenNumber", epicChestOpenNumber);
  field("epicSChestOpenNumber", epicSChestOpenNumber);
}

void ItemDailyData::Describe(Fields& field) { field("state", state); }

void ShopData::Describe(Fields& field) {
  field("boxOffer", boxOffer);
  field("bigBoxOffer", bigBoxOffer);
  field("x2AllProfit", x2AllProfit);
}

void DailyDealData::Describe(Fields& field) {
  field("canShowDailyDeal", canShowDailyDeal);
  field("dailyDealBought", dailyDealBought);
  // Keys are matched as spelled, and their capitals are not uniform: this one starts with a
  // capital, its neighbours do not.
  field("FreeCash", FreeCash);
  field("smallBox", smallBox);
}

void GameData::Describe(Fields& field) {
  field("playerData", playerData);
  field("aIWorkerStat", aIWorkerStat);
  field("gatchaChestData", gatchaChestData);
  field("collectibles", collectibles);
  field("listdailyRw", listdailyRw);
  field("listdailyshopData", listdailyshopData);
  field("playerStorage", playerStorage);
  field("bagData", bagData);
  field("shopData", shopData);
  field("lastChest", lastChest);
  field("playerName", playerName);
  field("freeGemCount", freeGemCount);
  field("dayWatchAdsGem", dayWatchAdsGem);
  field("freegemtaken", freegemtaken);
  field("pricerefreshDailypack", pricerefreshDailypack);
  field("timeMount", timeMount);
  field("timeResetDailyShop", timeResetDailyShop);
  field("timeBoostAxe", timeBoostAxe);
  // The key is spelled like the member, without the second "a" of its sibling timeBoostAxe's
  // pattern; correcting it here alone would separate it from stored values.
  field("timeBoostPickxe", timeBoostPickxe);
  field("timeBoostScythe", timeBoostScythe);
  field("dailyDeal", dailyDeal);
  field("resourceUnlockedCount", resourceUnlockedCount);
  field("freeGetinDunCount", freeGetinDunCount);
  field("timeResetGetinDun", timeResetGetinDun);
  field("isTriggerGoldenAxePanel", isTriggerGoldenAxePanel);
  field("isTriggerMount", isTriggerMount);
  field("isBoughtBackpack", isBoughtBackpack);
  field("GDPR", GDPR);
  field("loginType", loginType);
  field("userType", userType);
  field("isRestored", isRestored);
  field("isForVideo", isForVideo);
  field("isRewind", isRewind);
  field("isFirstTimex2", isFirstTimex2);
  field("lastDateCollectDaily", lastDateCollectDaily);
  field("isGemBought", isGemBought);
  field("showBtnBag", showBtnBag);
  field("showBtnShop", showBtnShop);
  field("showBtnEquipment", showBtnEquipment);
  field("isFirstTimeShowMarket", isFirstTimeShowMarket);
  // Stands last, after all the named fields, because it deals with the keys besides them; add new
  // fields above it.
  field.Keep(otherKeys);
}

}  // namespace game
