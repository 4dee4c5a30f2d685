/*
 * Follows icons and drops on their flight to the player or to an interface counter. `Counting`
 * supplies a callback that adds to `arrivals`, and `ArrivalsAfter` lets time pass before reading
 * it, so the expected numbers are running totals within a test. The bounds on time are taken from
 * both sides: one check just before an event and one just after it.
 */
#include "core/ui/panel_manager.h"
#include "core/ui/ui_window.h"
#include "player/player_test.h"
#include "player/props/world_drop.h"

namespace game {
namespace {

class ItemPropTest : public PlayerTest {
 protected:
  Callback<> Counting() {
    return {Player(), [this] { ++arrivals; }};
  }
  void DropWood(const SceneObject& place) {
    ItemPropMineral::SpawnDrop({ItemType::Wood, 1}, place, false, Counting());
  }
  int ArrivalsAfter(double seconds) {
    session.Wait(seconds);
    return arrivals;
  }

  int arrivals = 0;
};

TEST_F(ItemPropTest, ABurstIsCappedAndCallsBackOnceForEachIcon) {
  StartAtHome();
  ItemProp::Spawn("Wood", 50, *Player().spawnPos, *Player().spawnPos, false, true, Counting());
  EXPECT_EQ(ArrivalsAfter(0.55), 1);
  // Fifty were asked for, and thirty is the cap of a burst.
  EXPECT_EQ(ArrivalsAfter(5), 30);

  arrivals = 0;
  ItemPropUI::SpawnUI("Coin", 10, Player().Object(), *Player().chestPos, true, true, Counting());
  ItemPropUI::SpawnUI("Coin", 10, Player().Object(), *Player().chestPos, false, true, Counting());
  // Both bursts of ten are cut to five icons. They differ in one flag only, which sets their
  // timing apart: one lands within 2.25 seconds, the other later.
  EXPECT_EQ(ArrivalsAfter(1.75), 0);
  EXPECT_EQ(ArrivalsAfter(0.5), 5);
  EXPECT_EQ(ArrivalsAfter(3), 10);

  ItemProp::Spawn("Gem", 1, Player().Object(), *Player().chestPos, true, true, Counting());
  EXPECT_EQ(ArrivalsAfter(0.4), 11);
}

TEST_F(ItemPropTest, ADropArrivesHoweverLongTheFramesAre) {
  StartAtHome();
  Time::SetScale(12);
  DropWood(Player().Object());
  ItemPropPhysics::SpawnDrop("Coin", Player().Object(), false, Counting());
  EXPECT_EQ(ArrivalsAfter(0.4), 2);
}

TEST_F(ItemPropTest, AtAFullBagADropWaitsFourSecondsForRoom) {
  StartAtHome("item Rock 9999");
  DropWood(Player().Object());
  ItemPropPhysics::SpawnDrop("Coin", Player().Object(), false, Counting());
  EXPECT_EQ(ArrivalsAfter(6), 1);
  EXPECT_FALSE(playtest::FindObject("ItemPropMineral"));

  DropWood(Player().Object());
  session.Wait(2);
  Bag().RemoveItem(ItemType::Rock, 9999);
  // Room made after two seconds is not noticed at once. The drop is still waiting at 4.9 seconds
  // and has arrived by 5.5.
  EXPECT_EQ(ArrivalsAfter(2.9), 1);
  EXPECT_EQ(ArrivalsAfter(0.6), 2);
}

TEST_F(ItemPropTest, ADropThatIsLeftAloneVanishes) {
  StartAtHome();
  DropWood(Scenes::Active().AddChild("far", Player().Position() + Vec2(20, 0)));
  // The life of an untouched drop ends between 7.9 and 8.2 seconds.
  session.Wait(7.9);
  EXPECT_TRUE(playtest::FindObject("ItemPropMineral"));
  EXPECT_EQ(ArrivalsAfter(0.3), 0);
  EXPECT_FALSE(playtest::FindObject("ItemPropMineral"));
}

TEST_F(ItemPropTest, ADropThatSetsOutAtTheEndOfItsTimeStillArrives) {
  StartAtHome();
  const Vec2 home = Player().Position();
  DropWood(Scenes::Active().AddChild("far", home + Vec2(20, 0)));
  session.Wait(7.9);
  const SceneObject* drop = playtest::FindObject("ItemPropMineral");
  ASSERT_TRUE(drop);
  // The player touches it and runs off, so that it is still on its way when its time is up.
  Player().Object().SetPosition(drop->Position());
  session.Step(3);
  Player().Object().SetPosition(home);
  EXPECT_EQ(ArrivalsAfter(3), 1);
}

TEST_F(ItemPropTest, AWindowsAdvertPaysOnceAndShowersTheCoinCounter) {
  StartAtHome("tickets 1");
  const double coins = Data().Coin();
  OpenWindow(&PanelManager::notificationPanel).Get<UIWindow>().BtnAds();
  session.Wait(1);
  // Ten icons fly, but the 100 coins are paid once and not per icon.
  EXPECT_EQ(playtest::FindObjects("ItemPropUI").size(), 10);
  session.Wait(2);
  EXPECT_FALSE(playtest::FindObject("ItemPropUI"));
  EXPECT_EQ(Data().Coin(), coins + 100);
}

}  // namespace
}  // namespace game
