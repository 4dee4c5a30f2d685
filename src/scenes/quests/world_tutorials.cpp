/*
 * Builds the world's tutorials from a JSON list and adds them to the registry in the order of the
 * list. The class names in an entry select builders from a table; a builder adds its component and
 * lets the fitting Connect overload give it what it needs of the world. The Tutorial then gets its
 * id, target, variant, glow and story. The registry, the guide point and the map objects that
 * entries name must exist before AddWorldTutorials runs.
 */
#include "scenes/quests/world_tutorials.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "combat/breakables/breakables.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "quests/story/story_events.h"
#include "quests/tutorials/line_path.h"
#include "quests/tutorials/tut_controller.h"
#include "quests/tutorials/tut_steps.h"
#include "quests/tutorials/tut_variants.h"
#include "scenes/quests/quest_run.h"
#include "scenes/quests/story_window.h"
#include "scenes/world/world_site.h"
#include "world/workers/ai_1st_villager.h"
#include "world/workers/ai_worker.h"

namespace game {
namespace {

constexpr float kCloseUpWidth = 6.5f;

// What each class needs of the world, given the tutorial's target.

void Connect(Component& /*part*/, WorldSite& /*world*/, Ref<SceneObject> /*target*/) {}

// Taken by a class with a member missionHouse, since an exact match beats the conversion to
// Component&. A class that had aI1StVillager as well would fit both templates equally, and the
// call would not compile.
template <class Part>
  requires requires(Part part) { part.missionHouse; }
void Connect(Part& part, WorldSite& world, Ref<SceneObject> /*target*/) {
  part.missionHouse = world.Object("mission_house").Get<MissionHouse>();
}

template <class Part>
  requires requires(Part part) { part.aI1StVillager; }
void Connect(Part& part, WorldSite& world, Ref<SceneObject> /*target*/) {
  part.aI1StVillager = world.Object("first_villager").Get<AI1stVillager>();
}

// An overload for one class wins over the templates too. This one reads the target, so the entry
// must name an object with an AIWorker.
void Connect(TutSetupFirstAI& variant, WorldSite& /*world*/, Ref<SceneObject> target) {
  const auto& worker = target->Get<AIWorker>();
  variant.btnAI = worker.btnWork;
  variant.tutHand = worker.tutHand;
}

void Connect(EventTurnOnAttackRange& event, WorldSite& /*world*/, Ref<SceneObject> target) {
  event.breakableGate = target->Get<BreakableGate>();
}

// The camera sits on the event's own object and starts disabled, so that building the tutorial
// leaves the view alone.
void Connect(IntroEventStory& event, WorldSite& world, Ref<SceneObject> /*target*/) {
  event.closeUp = event.Object().Add<VirtualCamera>();
  event.closeUp->follow = world.level.game.player->Object();
  event.closeUp->width = kCloseUpWidth;
  event.closeUp->SetEnabled(false);
}

using PartBuilder = void (*)(SceneObject& object, WorldSite& world, Ref<SceneObject> target);

// Add returns the concrete class, which lets the compiler choose the Connect overload here. Behind
// the common signature the type is no longer known.
template <class Part>
void AddPart(SceneObject& object, WorldSite& world, Ref<SceneObject> target) {
  Connect(object.Add<Part>(), world, std::move(target));
}

/// The classes that a tutorial may name as its step, variant or event.
PartBuilder BuilderOf(const std::string& className) {
  // Made once, on the first call. The keys are views of string literals, which last as long as the
  // program.
  static const std::map<std::string_view, PartBuilder> builders{
      {"Tutorial", AddPart<Tutorial>},
      {"Tt1_0", AddPart<Tt1_0>},
      {"Tt1_13", AddPart<Tt1_13>},
      {"Tt1_25", AddPart<Tt1_25>},
      {"Tt1_37", AddPart<Tt1_37>},
      {"TutSetupCraftPickaxe", AddPart<TutSetupCraftPickaxe>},
      {"TutSetupCraftStoneSword", AddPart<TutSetupCraftStoneSword>},
      {"TutSetupCraftScythe", AddPart<TutSetupCraftScythe>},
      {"TutSetupCraftShovel", AddPart<TutSetupCraftShovel>},
      {"TutSetupFirstAI", AddPart<TutSetupFirstAI>},
      {"TutSetupHomeBtn", AddPart<TutSetupHomeBtn>},
      {"TutSetupWoodenClub", AddPart<TutSetupWoodenClub>},
      {"EventBBTextVillager", AddPart<EventBBTextVillager>},
      {"EventEndStory", AddPart<EventEndStory>},
      {"EventSave1stVillager", AddPart<EventSave1stVillager>},
      {"EventTurnOnAttackRange", AddPart<EventTurnOnAttackRange>},
      {"IntroEventStory", AddPart<IntroEventStory>},
      {"JoystickEventStory", AddPart<JoystickEventStory>},
  };
  const auto found = builders.find(className);
  if (found == builders.end()) throw std::runtime_error("there is no class " + className);
  return found->second;
}

Tutorial& BuildTutorial(SceneObject& object, const TutorialInfo& info, WorldSite& world) {
  const Ref<SceneObject> target = info.target.empty() ? nullptr : &world.Object(info.target);
  // An empty name is skipped. The step can't be left empty, because Get<Tutorial> below needs it;
  // an entry that names none keeps the default "Tutorial".
  for (const std::string& className : {info.step, info.variant, info.event}) {
    if (!className.empty()) BuilderOf(className)(object, world, target);
  }
  if (info.resource) object.Add<TutSetupResource>().itemType = *info.resource;

  auto& tutorial = object.Get<Tutorial>();
  tutorial.id = info.id;
  tutorial.target = target;
  // Must follow the adding of the parts, to find the named variant or the one made for a resource.
  // Describe lets no entry have both.
  tutorial.tutSetupVariant = object.Find<TutSetupVariant>();
  // The tutorials share the glow of the one guide point.
  tutorial.outlinable = world.level.scene.Child(kGuidePath).Get<LinePath>().glow;
  // Throws here if the book lacks the story, long before a player could reach it.
  if (!info.story.empty()) tutorial.listStoryCanvas.push_back(StoryWindow(info.story));
  return tutorial;
}

}  // namespace

void TutorialInfo::Describe(Fields& field) {
  field.Required("id", id);
  field("target", target);
  field("resource", resource);
  field("story", story);
  field("step", step);
  field("variant", variant);
  field("event", event);
  // Passes when exactly one of the two is given. With both, the sides are false and true; with
  // neither, true and false; either way the check fails.
  field.Check(target.empty() == resource.has_value(), "needs either a target or a resource");
  field.Check(!resource || variant.empty(), "a resource takes the place of a variant");
}

void TutorialList::Describe(Fields& field) { field.Required("tutorials", tutorials); }

void AddWorldTutorials(WorldSite& world) {
  auto& registry = world.level.scene.Child(kTutorialsPath).Get<TutController>();
  // Gathered once for the whole list, so the minerals must already stand in the world.
  const std::vector<Mineral*> minerals = world.objects.FindAll<Mineral>();
  for (const TutorialInfo& info : Content<TutorialList>().tutorials) {
    try {
      // Without this a tutorial could ask for a resource that the player can't find anywhere.
      if (info.resource && std::ranges::count(minerals, *info.resource, &Mineral::itemType) == 0) {
        throw std::runtime_error("the map has none of its resource");
      }
      SceneObject& object = registry.Object().AddChild("tutorial_" + info.id);
      registry.tutorials.emplace_back(BuildTutorial(object, info, world));
    } catch (const std::runtime_error& error) {
      // Puts the list's address and the tutorial's id before the reason, as in
      // "data/tutorials.json: some_id: there is no class Foo". Errors that don't derive from
      // std::runtime_error, such as std::out_of_range, pass through without this.
      throw std::runtime_error(
          fmt::format("{}: {}: {}", TutorialList::kAddress, info.id, error.what()));
    }
  }
}

}  // namespace game
