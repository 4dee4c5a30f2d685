/*
 * Calls the stat, level, number and time helpers directly, with no world or session running, and
 * compares them with results worked out by hand. The cases sit where a rule changes: bracket ends,
 * level thresholds, unit changes and input that is refused.
 */
#include <gmock/gmock.h>

#include "core/config/data_factory.h"
#include "core/save/player_data.h"
#include "core/utils/mono_utility.h"
#include "core/utils/number_format.h"

namespace game {
namespace {

TEST(FormulasTest, StatsRiseByBracket) {
  // Each bracket adds its own step per level on top of the brackets below: 11 gives 20 + 10 * 5 +
  // 1 * 7 = 77, and 26 gives 175 + 9 = 184. Past level 100 the value stays at 925.
  const std::pair<int, float> cases[] = {{0, 20},   {1, 25},   {10, 70},  {11, 77},   {25, 175},
                                         {26, 184}, {51, 410}, {76, 661}, {100, 925}, {150, 925}};
  for (const auto& [level, damage] : cases) {
    EXPECT_EQ(PlayerData::GetDamage(20, {5, 7, 9, 10, 11}, level), damage) << level;
  }
}

TEST(FormulasTest, AThresholdBelongsToTheNextLevelAndTheLastJumpsTo100) {
  const auto level = [](float exp) {
    const ExpResult result = Utils::ComputeLevel(exp, {100, 250, 450});
    return std::tuple(result.level, result.exp, result.nextLevelExp, result.isMaxLevel);
  };
  EXPECT_EQ(level(0), std::tuple(1, 0, 100, false));
  EXPECT_EQ(level(100), std::tuple(2, 0, 150, false));
  // Experience counts from the level's own threshold: 449 is 199 past 250, out of the 200 that
  // lead to 450.
  EXPECT_EQ(level(449), std::tuple(3, 199, 200, false));
  EXPECT_EQ(level(450), std::tuple(100, 0, 0, true));
  EXPECT_THAT([] { FromJson<LevelExp>(R"({"levelexp": []})"); },
              testing::ThrowsMessage<JsonError>(testing::HasSubstr("empty")));
}

TEST(FormulasTest, AmountsAreAbbreviated) {
  // Below 100000 the fraction is cut; from there on amounts are rounded within their unit, so
  // 999999 is 1000K and not 1M. Letter pairs start with aa at 1e15 and stop at az, 1e90, which
  // leaves 1e95 as 100000az.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},           {-0.5, "0"},      {-3.7, "-3"},     {-5e6, "-5000000"},
      {99999.9, "99999"}, {100000, "100K"}, {149999, "150K"}, {999999, "1000K"},
      {1500000, "2M"},    {12.3e9, "12B"},  {1e15, "1aa"},    {1e42, "1aj"},
      {1e95, "100000az"}, {NAN, "0"},       {INFINITY, "0"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(Common::CovertNum(amount), text);
  EXPECT_EQ(NumberFormater::Format(1999), "1 K");
  EXPECT_EQ(NumberFormater::Format(1500000), "1.5 M");
  EXPECT_EQ(NumberFormater::Format(2000000000), "2 B");
}

TEST(FormulasTest, TimesShowHoursOnlyWhenThereAreAny) {
  EXPECT_EQ(Utils::FormatTimeSecond(125.9), "02:05");
  EXPECT_EQ(Utils::FormatTimeSecond(3665), "1:01:05");
  // The argument is in minutes here, not in seconds as above.
  EXPECT_EQ(Utils::FormatTime(75), "1:15:00");
}

TEST(FormulasTest, MalformedInputIsRefused) {
  EXPECT_THAT(MonoUtility::ResolveData("4 -2"), testing::ElementsAre(4, -2));
  EXPECT_THROW(MonoUtility::ResolveData("4 2x"), std::invalid_argument);
  EXPECT_EQ(Utils::GenerateRandomString(40).size(), 40u);
  EXPECT_THROW(Utils::GenerateRandomString(0), std::invalid_argument);
}

}  // namespace
}  // namespace game
