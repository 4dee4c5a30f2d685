/*
 * Assembles the first scene: one child object for each manager, then the services, the tier
 * sprites, the object pools and the title picture on its canvas. The pools are given names and
 * builder functions, through which popups, chests and the objects of other modules can be made on
 * demand.
 */
#include "core/audio/audio_manager.h"
#include "core/config/data_factory.h"
#include "core/flow/scene_controller.h"
#include "core/messages/message_manager.h"
#include "core/pool/object_pool.h"
#include "core/save/data_controller.h"
#include "core/timing/task_controller.h"
#include "core/visuals/damage_popup.h"
#include "core/visuals/sprite_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "quests/chest/chest.h"
#include "scenes/ads/services.h"
#include "scenes/combat/enemy_templates.h"
#include "scenes/game_scenes.h"
#include "scenes/level.h"
#include "scenes/player/player_templates.h"
#include "scenes/quests/chest_template.h"
#include "scenes/theme/theme.h"
#include "scenes/title_screen.h"

namespace game {
namespace {

/// Popups grow as they fly, so they start small, and above the feet of whom they concern.
template <class Popup, int kTextSize, float kHeight>
void BuildPopup(SceneObject& object) {
  // Text size and height are template arguments, so that each kind of popup becomes a plain
  // function of a SceneObject, which can stand in the pool list just as BuildChest does.
  SceneObject& canvas = AddWorldCanvas(object, "canvas", {0, kHeight}, {0, 0});
  object.Add<Popup>().textMesh =
      AddLabel(canvas, "text", {}, theme::Sized(theme::kInked, kTextSize));
}

void AddPool(SceneObject& scene) {
  auto& pools = scene.AddChild("ObjectPool").Add<ObjectPool>().startupPools;
  // The assignment replaces the whole list, so the two calls that take `pools` have to come after
  // it, or their entries would be lost.
  pools = {
      {"DamagePopup", BuildPopup<DamagePopup, 32, 0.8f>, 8},
      {"AmountPopup", BuildPopup<AmountPopup, 46, 1.7f>, 8},
      {Chest::kTemplate, BuildChest, 1},
  };
  AddCombatPools(pools);
  AddItemPropPools(pools);
}

void AddSprites(SceneObject& scene) {
  auto& sprites = scene.AddChild("SpriteController").Add<SpriteController>();
  // Both lists are filled in the order of the tiers, so the index is the tier's number: entry 2 is
  // "Ui/tier_2" in one and "Ui/tier_back_2" in the other. A new tier needs both pictures.
  for (std::size_t tier = 0; tier < NamesOf(Tier{}).size(); ++tier) {
    sprites.listSpriteTier.push_back(&Sprites::Get(fmt::format("Ui/tier_{}", tier)));
    sprites.listSpriteBGTier.push_back(&Sprites::Get(fmt::format("Ui/tier_back_{}", tier)));
  }
}

}  // namespace

void BuildFirstScene(SceneObject& scene) {
  scene.AddChild("MessageManager").Add<MessageManager>();
  scene.AddChild("TaskController").Add<STaskController>();
  scene.AddChild("DataFactory").Add<DataFactory>();
  scene.AddChild("DataController").Add<DataController>();
  scene.AddChild("AudioManager").Add<AudioManager>().defaultMusic =
      AudioClip::Load("Sound/Music.ogg");
  scene.AddChild("SceneController").Add<SceneController>();
  AddServices(scene);
  AddSprites(scene);
  AddPool(scene);
  AddTitlePicture(AddCanvas(scene, "Canvas", kIntroOrder));
}

}  // namespace game
