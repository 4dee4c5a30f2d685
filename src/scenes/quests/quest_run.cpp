/*
 * Sets up the quest controller of a scene, with the guide and the registry of tutorials below it.
 * WireCampaign looks the controller up under the same path, so this has to run on the scene before
 * it.
 */
#include "scenes/quests/quest_run.h"

#include "engine/assets/assets.h"
#include "quests/quest_controller.h"
#include "quests/quest_scriptable.h"
#include "quests/tutorials/line_path.h"
#include "quests/tutorials/tut_controller.h"
#include "quests/tutorials/tut_steps.h"
#include "quests/tutorials/tut_variants.h"
#include "scenes/quests/guide.h"

namespace game {
namespace {

/// The dungeon's one tutorial.
Tutorial& AddBossTutorial(SceneObject& tutorials) {
  SceneObject& object = tutorials.AddChild("boss");
  auto& tutorial = object.Add<Tt1_44>();
  tutorial.id = object.name;
  tutorial.tutSetupVariant = object.Add<TutSetupBossRoom>();
  return tutorial;
}

}  // namespace

void AddQuestRun(SceneObject& scene, SceneName name) {
  SceneObject& object = scene.AddChild(kQuestsPath);
  auto& quests = object.Add<QuestController>();
  // Both kinds of scene get the full list; the flag set next tells the controller which one it is
  // in.
  quests.questScriptables = Content<QuestList>().quests;
  quests.isInDungeon = name == SceneName::Dungeon;
  const LinePath& guide = AddGuide(object);

  auto& registry = object.AddChild("Tutorials").Add<TutController>();
  if (quests.isInDungeon) {
    // The boss tutorial borrows the guide's own glow, so the guide has to exist by now. In other
    // scenes the registry is left empty here.
    registry.tutorials.emplace_back(AddBossTutorial(registry.Object()))->outlinable = guide.glow;
  }
}

}  // namespace game
