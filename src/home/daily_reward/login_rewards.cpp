/*
 * Binds the login reward records to their JSON fields and checks that the table holds exactly
 * seven days.
 */
#include "home/daily_reward/login_rewards.h"

namespace game {

void LoginReward::Describe(Fields& field) {
  field.Required("picture", picture);
  field("coins", coins);
  field("gems", gems);
  field("tickets", tickets);
}

void LoginRewards::Describe(Fields& field) {
  field.Required("days", days);
  field.Check(days.size() == kDays, "there must be seven days");
}

}  // namespace game
