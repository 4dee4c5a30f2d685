/*
 * Opens the lucky wheel with weights chosen by each test, so that the winning slot is known
 * beforehand. Taps and simulated frames then drive the window, while the slot lookup and the start
 * in the last test are called directly.
 */
#include "home/lucky_wheel/lucky_wheel.h"

#include "core/ui/panel_manager.h"
#include "engine/ui/image.h"
#include "support/game_test.h"

namespace game {
namespace {

using playtest::FindObject;

class LuckyWheelTest : public GameTest {
 protected:
  LuckyWheel& Open(const std::array<int, LuckyWheelItems::kCount>& weights) {
    Start({"quest q_b_market"});
    auto& wheel = OpenWindow(&PanelManager::panelLuckyWheel).Get<LuckyWheel>();
    for (std::size_t i = 0; i < weights.size(); ++i) wheel.luckyItemList[i].random = weights[i];
    return wheel;
  }
};

// The weights add up to running totals of 10, 30, 60 and 90. A draw of 30 still belongs to slot 1,
// 31 passes on to slot 2, and 91 lies beyond the last total and wins nothing.
TEST_F(LuckyWheelTest, ADrawWinsTheSlotWhoseWeightsReachIt) {
  const LuckyWheel& wheel = Open({10, 20, 30, 30});
  EXPECT_EQ(wheel.SlotFor(10), 0u);
  EXPECT_EQ(wheel.SlotFor(30), 1u);
  EXPECT_EQ(wheel.SlotFor(31), 2u);
  EXPECT_EQ(wheel.SlotFor(91), std::nullopt);
}

TEST_F(LuckyWheelTest, ASpinCannotBeDisturbedAndEndsOnItsPrize) {
  // Slots left out of the braces weigh zero, so slot 2 alone can win, and index 2 is the prize to
  // look for under the pointer.
  LuckyWheel& wheel = Open({0, 0, 100});
  finger.Tap("LuckyWheel/spin");
  session.Wait(1);
  const float angle = wheel._roundPlane->Rotation();
  finger.Tap("LuckyWheel/spin");
  finger.Tap("LuckyWheel/close");
  ASSERT_FALSE(wheel.IsClosing());
  EXPECT_GT(wheel._roundPlane->Rotation(), angle);

  session.WaitUntil([] { return FindObject("ReceiveLuckyWheel"); }, "the prize", 10);
  EXPECT_EQ(wheel._roundPlane->Rotation(), 2970);
  for (const Ref<Image>& light : wheel._lightImg) EXPECT_EQ(light->color, Color());
  const SceneObject& prize = *playtest::FindObjects("wheel/prize")[2];
  EXPECT_NEAR(prize.Position().x, FindObject("pointer")->Position().x, 0.5);
  EXPECT_GT(prize.Position().y, wheel._roundPlane->Position().y);

  finger.Tap("ReceiveLuckyWheel/confirm");
  finger.Tap("LuckyWheel/close");
  EXPECT_TRUE(wheel.IsClosing());
}

TEST_F(LuckyWheelTest, WeightsUnderWhichNothingWinsStartNoSpin) {
  LuckyWheel& wheel = Open({});
  finger.Tap("LuckyWheel/spin");
  EXPECT_FALSE(wheel.IsTurning());
  EXPECT_FALSE(FindObject("ReceiveLuckyWheel"));
}

TEST_F(LuckyWheelTest, HidingStopsASpinBegunInTheSameFrame) {
  LuckyWheel& wheel = Open({100});
  session.Step();
  wheel.StartAnimal(false);
  wheel.Hide();
  session.Step(5);
  EXPECT_EQ(wheel._roundPlane->Rotation(), 0);
}

}  // namespace
}  // namespace game
