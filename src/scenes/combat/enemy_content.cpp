/*
 * Reads the enemies, the raiders and the breakable obstacles from JSON records and checks the
 * rules that the builders of the fights rely on.
 */
#include "scenes/combat/enemy_content.h"

#include <algorithm>

namespace game {

void StatGrowth::Describe(Fields& field) {
  // Starts from the present values, so a record without "increase" keeps them.
  std::vector<float> steps(increase.begin(), increase.end());
  field.Required("base", base);
  field("increase", steps);
  // Has to stand before the copy, which would otherwise write past the end of the array. A shorter
  // list is fine: {5, 3} fills two brackets and leaves the rest at 0.
  field.Check(steps.size() <= increase.size(), "there are only five level brackets");
  std::copy(steps.begin(), steps.end(), increase.begin());
}

void EnemyKind::Describe(Fields& field) {
  field.Required("behaviour", behaviour);
  field.Required("rig", rig);
  field.Required("attack", attack);
  field.Required("hp", hp);
  field.Required("exp", exp);
  field("radius", radius);
  field("height", height);
  field.Required("attackRange", attackRange);
  field.Required("chaseRange", chaseRange);
  field.Check(chaseRange > attackRange, "the chase range must enclose the attack range");
}

void ObstacleSpec::Describe(Fields& field) {
  field.Required("quest", quest);
  field.Required("hp", hp);
}

void RaiderSpec::Describe(Fields& field) {
  field.Required("quest", quest);
  field.Required("kind", kind);
  field("level", level);
}

void EnemyContent::Describe(Fields& field) {
  field.Required("kinds", kinds);
  field.Required("skillRadius", skillRadius);
  field.Required("breakableHp", breakableHp);
  field.Required("gate", gate);
  field.Required("raiders", raiders);
  field.Required("cage", cage);
  // BuildEnemy looks the kind up with `at`, which throws for an unknown name.
  field.Check(kinds.contains(raiders.kind), "the raiders are of an unknown kind");
}

}  // namespace game
