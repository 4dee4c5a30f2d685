/*
 * Tests what a factory and a mine produce while the game is closed, paused or running. StartAfter
 * writes a save in which both began a period at one stamp and starts the game a chosen gap later,
 * so the first amounts read are the payment for the absence. Waiting then shows the live rate. The
 * stamp is a float with coarse steps, so the suite runs in two years with different rounding.
 */
#include "core/timing/constant.h"
#include "support/game_test.h"
#include "world/factories/product_house.h"
#include "world/mines/generate_house.h"

namespace game {
namespace {

constexpr TimeSpan kDay = 24 * 60 * 60;

/// The parameter is the year: the stored stamps have steps of 8 seconds in 2026 and 16 in 2029.
class ProductionTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  /// Starts the game `gap` after both producers began a period. At level 10 the factory holds 32
  /// and the sawmill 120.
  void StartAfter(TimeSpan gap, int logs = 30, int planks = 0, int stock = 0) {
    // A test may call this twice; the running game has to end before the clock and the save are
    // replaced.
    if (session.IsRunning()) session.Quit();
    const float stamp = ToStamp(DateTime::Of(GetParam(), 6, 1, 12));
    // Counts from the rounded stamp, not from the date, which can differ by half a step: 4 seconds
    // in 2026, 8 in 2029. The gap is therefore exact.
    session.options.now = FromStamp(stamp) + gap;
    const std::string save = fmt::format(
        R"({{"playerStorage": {{"buildings": [
          {{"id": "plank_factory", "isAppear": true, "level": 10, "timeReset": {0:.0f},
            "itemsDatas": [{{"type": "Wood", "value": {1}}}],
            "itemsDatasExchange": [{{"type": "Plank", "value": {2}}}]}},
          {{"id": "sawmill", "isAppear": true, "level": 10, "timeReset": {0:.0f},
            "itemsDatas": [{{"type": "Wood", "value": {3}}}]}}]}}}})",
        stamp, logs, planks, stock);
    Start({"quest q_c_plank_20", save});
  }

  // Casting to a reference throws if the building is of another class, so a wrong setup cannot go
  // unnoticed.
  static ProductHouse& Factory() { return dynamic_cast<ProductHouse&>(*World().plankFactory); }
  static GenerateHouse& Mine() { return dynamic_cast<GenerateHouse&>(*World().sawmill); }
  static int Logs() { return Factory().buildingData->itemsDatas[0].value; }
  static int Planks() { return Factory().buildingData->itemsDatasExchange[0].value; }
  // For the mine this list is the finished stock, while for the factory the same field holds the
  // input.
  static int Stock() { return Mine().buildingData->itemsDatas[0].value; }
};

INSTANTIATE_TEST_SUITE_P(Years, ProductionTest, testing::Values(2026, 2029));

TEST_P(ProductionTest, AMinuteAwayPaysItsWholePeriods) {
  StartAfter(60);
  // Absence pays one plank per 5 seconds and one log per 3: 60 / 5 = 12 and 60 / 3 = 20. Each
  // plank uses up a log, leaving 30 - 12 = 18.
  EXPECT_EQ(Planks(), 12);
  EXPECT_EQ(Logs(), 18);
  EXPECT_EQ(Stock(), 20);
  EXPECT_TRUE(Factory().IsCounting());
  EXPECT_TRUE(Mine().IsCounting());
}

TEST_P(ProductionTest, AMonthAwayStopsAtTheInputOrTheCapacity) {
  StartAfter(30 * kDay);
  // The factory stops for want of logs, below its capacity of 32, and the mine because it is full.
  EXPECT_EQ(Planks(), 30);
  EXPECT_EQ(Logs(), 0);
  EXPECT_EQ(Stock(), 120);
  EXPECT_FALSE(Factory().IsCounting());
  EXPECT_FALSE(Mine().IsCounting());

  // Now capacity is the limit: 31 planks leave room for one, which costs one log.
  StartAfter(30 * kDay, 30, 31);
  EXPECT_EQ(Planks(), 32);
  EXPECT_EQ(Logs(), 29);
}

TEST_P(ProductionTest, AClockSetBackPaysNothingUntilItReachesTheStoredEnd) {
  StartAfter(-30, 30, 3, 7);
  // The clock is still 5 seconds short of the stamp here; the next wait takes it 4 seconds past.
  session.Wait(25);
  EXPECT_EQ(Planks(), 3);
  EXPECT_EQ(Logs(), 30);
  EXPECT_EQ(Stock(), 7);
  session.Wait(9);
  EXPECT_EQ(Planks(), 4);
  EXPECT_GT(Stock(), 7);
}

TEST_P(ProductionTest, LivePeriodsKeepTheirLengthWhateverTheStampRoundsTo) {
  StartAfter(10);
  const int planks = Planks();
  const int stock = Stock();
  for (int seconds = 4; seconds <= 32; seconds += 4) {
    session.Wait(4);
    // Live periods last 4 seconds for a plank and 2 for a log. A period measured from a rounded
    // stamp would soon drift by more than the one item allowed.
    EXPECT_NEAR(Planks() - planks, seconds / 4, 1);
    EXPECT_NEAR(Stock() - stock, seconds / 2, 1);
  }
}

TEST_P(ProductionTest, TheTimeForWhichItStoodIdleIsNeverPaidOut) {
  StartAfter(kDay, 0, 0, 120);
  session.Wait(1);
  session.Pause(kDay);
  Bag().AddItem(ItemType::Wood, 32);
  finger.WalkTo(Factory().givePoint->Position());
  session.WaitUntil([] { return Logs() >= 15; }, "the logs");
  // The game must restart before the new logs start a period, while the last stored stamp is still
  // from the idle time. Paying for that time would turn all 15 logs into planks.
  ASSERT_FALSE(Factory().IsCounting());
  session.Restart();
  EXPECT_LE(Planks(), 2);
}

TEST_P(ProductionTest, ABagWithLittleRoomTakesWhatFitsAndTheQuestCountsThat) {
  StartAfter(kDay, 0, 20);
  // Leaves room for exactly 7 of the 20 planks, so 13 stay behind and the quest counts 7.
  Bag().AddItem(ItemType::Rock, Bag().Room() - 7);
  session.Wait(8);
  finger.WalkTo(Factory().takePoint->Position());
  session.WaitUntil([] { return Bag().CheckFullBag(); }, "a full bag");
  session.Wait(1);
  EXPECT_EQ(Bag().Count(ItemType::Plank), 7);
  EXPECT_EQ(Planks(), 13);
  EXPECT_EQ(SavedPlayer().FindQuest("q_c_plank_20")->countRequires[0], 7);
  EXPECT_TRUE(playtest::IsTextVisible("My bag is full!"));

  // Purchases can overfill the bag, which must not push items back into the stock.
  Bag().AddItem(ItemType::Rock, 5);
  finger.WalkTo(Mine().triggerObj->Position());
  session.Wait(2);
  // With the room at -5, a transfer of that size would raise the stock to 125.
  EXPECT_EQ(Stock(), 120);
  EXPECT_EQ(Bag().Count(ItemType::Wood), 0);
}

}  // namespace
}  // namespace game
