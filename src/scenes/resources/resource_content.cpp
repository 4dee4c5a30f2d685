/*
 * Reads the open plots and the types of resource from JSON, and checks that a type's numbers fit
 * together.
 */
#include "scenes/resources/resource_content.h"

namespace game {

void ResourceDefinition::Describe(Fields& field) {
  field("maxHp", maxHp);
  field("maxValue", maxValue);
  field("hpStage", hpStage);
  field("hpStage2", hpStage2);
  field("tool", tool);
  field("animation", animation);
  field("onlyForPlayer", onlyForPlayer);
  field.Required("stages", stages);
  field.Required("particles", particles);
  field.Required("reach", reach);
  field("reachBehind", reachBehind);
  field("solid", solid);
  field("bar", bar);
  field.Check(maxHp > 0 && maxValue >= 1, "a growth needs hit points and at least one item");
  // With 3 hit points, stages at 2 and 1 pass, while a first stage at 3 fails. The defaults pass
  // as well: 0 <= 0 < 1.
  field.Check(hpStage2 <= hpStage && hpStage < maxHp, "the stages must follow one another");
}

void ResourceContent::Describe(Fields& field) {
  field.Required("openPlots", openPlots);
  field.Required("types", types);
}

}  // namespace game
