/*
 * Plain records for the login rewards: a table of days, each with a picture and three amounts that
 * start at 0.
 */
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/json/record.h"

namespace game {

struct LoginReward {
  /// The sprite on the day's tile.
  std::string picture;
  int coins = 0;
  int gems = 0;
  int tickets = 0;

  void Describe(Fields& field);
};

struct LoginRewards {
  static constexpr const char* kAddress = "data/login_rewards.json";
  static constexpr std::size_t kDays = 7;

  std::vector<LoginReward> days;

  void Describe(Fields& field);
};

}  // namespace game
