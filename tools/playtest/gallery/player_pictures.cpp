/*
 * Arranges resources and character rigs in a grid on an empty patch of the active scene and has
 * the gallery photograph them. A shooting function fills the cells of a Sheet in reading order and
 * shoots before that Sheet goes out of scope, because its destructor takes the cells away. The
 * clip and skin functions start no game of their own: they run inside the one that ShootHero
 * begins. The constants at the end tie set names to the functions that shoot them.
 */
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "player/boosts/harvest_boost_controller.h"
#include "player/boosts/mount_controller.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "playtest/gallery/gallery.h"
#include "scenes/resources/resource_content.h"
#include "scenes/resources/resource_template.h"
#include "scenes/theme/world_widgets.h"

namespace playtest {
namespace {

/// A sheet of cells on plain grass, far from the islands.
class Sheet {
 public:
  Sheet(Gallery& gallery, int columns, Vec2 cell)
      : root_(Scenes::Active().AddChild("Sheet", kPlace)), columns_(columns), cell_(cell) {
    const float width = cell.x * static_cast<float>(columns);
    // With 8 columns of width 2 the sheet is 16 wide, and the view centres 8 right of its corner
    // and about 14.2 below it. In a picture of 9 by 16, half the height is 8/9 of the width, so
    // the corner lands at the top left.
    gallery.LookAt(kPlace + Vec2(width / 2, -width * 8 / 9), width);
    Camera::Main()->background = kGrass;
  }
  ~Sheet() { root_.Destroy(); }

  SceneObject& NextCell() {
    // The number of cells so far is the next index, so nothing but cells may be added under the
    // root.
    const int index = static_cast<int>(root_.Children().size());
    const Vec2 cell(index % columns_, -(index / columns_));
    // This is the bottom centre of the cell, where a figure stands. With 5 columns of 2.4 by 3.4,
    // index 7 is column 2 of row -1, which gives (2.5 * 2.4, -2 * 3.4) = (6, -6.8).
    return root_.AddChild("cell", (cell + Vec2(0.5f, -1)) * cell_);
  }

 private:
  static constexpr Vec2 kPlace{-200, -200};
  static constexpr Color kGrass = Color::Hex(0x97d95f);

  SceneObject& root_;
  int columns_;
  Vec2 cell_;
};

void ShootResources(Gallery& gallery) {
  gallery.Begin({"quest q_b_market"});
  Sheet sheet(gallery, 8, {2, 3.2f});
  for (const auto& [type, definition] : Content<ResourceContent>().types) {
    for (std::size_t stage = 0; stage < definition.stages.size(); ++stage) {
      Mineral& mineral = AddResource(sheet.NextCell(), type);
      mineral.HideStages();
      mineral.listObjSprite[stage]->SetActive(true);
      // The count belongs to the last stage alone: of three stages, 0 and 1 stop here and 2 goes
      // on. A mineral without a count has a null canvasCount.
      if (!mineral.canvasCount || stage + 1 < definition.stages.size()) continue;
      mineral.canvasCount->Object().SetActive(true);
      mineral.canvasCount->fill->fillAmount = 0.6f;
    }
  }
  gallery.Shoot("resource_stages");
}

void ShootClips(Gallery& gallery, const std::string& rig) {
  Sheet sheet(gallery, 4, {3, 3.8f});
  const auto add = [&](std::string_view state) {
    MecanimAnimationController& hero = AddRig(sheet.NextCell(), "hero", rig);
    hero.skeleton->SetSkins(
        {"pet/pet_pig", "farm/1", state == "AttackRange" ? "wp/wp3" : "wp/wp1"});
    hero.PlayAnimation(state);
  };
  for (const char* state : NamesOf(PlayerAnimation{})) add(state);
  add("Sleep");
  // The rig's name keeps the two calls from ShootHero apart, as hero_clips and hero_mounted_clips.
  gallery.Shoot(rig + "_clips", 0.25);
}

void ShootSkins(Gallery& gallery) {
  Sheet sheet(gallery, 5, {2.4f, 3.4f});
  // The list of skins comes from the live player's rig, so a game must be running with its player
  // in place.
  const Animator& model = *PlayerController::Instance().animMount->animator;
  for (const auto& [skin, attachments] : model.GetRig().skins) {
    const char* rig = skin.starts_with("pet/") ? "hero_mounted" : "hero";
    MecanimAnimationController& hero = AddRig(sheet.NextCell(), "hero", rig);
    hero.skeleton->SetSkins({skin});
    if (skin.starts_with("farm/")) hero.PlayAnimation("Chop");
  }
  gallery.Shoot("hero_skins");
}

/// Each villager's look in a row, with the clips of work, rest and greeting.
void ShootVillagers(Gallery& gallery) {
  constexpr std::array kClips{"Idle", "Move", "Chop", "Mine", "Farm", "Dig", "Cheer", "Worried"};
  constexpr int kLooks = 5;
  gallery.Begin({"quest q_b_market"});
  // One column for each clip makes a look fill exactly one row: with 8 clips, look 2 begins at
  // index 8, the start of the second row.
  Sheet sheet(gallery, kClips.size(), {2, 3});
  for (int look = 1; look <= kLooks; ++look) {
    for (const char* clip : kClips) {
      MecanimAnimationController& villager = AddRig(sheet.NextCell(), "villager", "villager");
      villager.skeleton->SetSkins({fmt::format("villager/{}", look)});
      villager.PlayAnimation(clip);
    }
  }
  gallery.Shoot("villager_clips", 0.3);
}

void ShootHero(Gallery& gallery) {
  gallery.Begin({"quest q_b_market"});
  PlayerController& player = PlayerController::Instance();
  for (auto* boost : player.Object().FindAll<HarvestBoostController>()) boost->StartCount();
  player.mountController->UpdateMountData({.timeMount = 4000, .skin = "pet/pet_alpaca"});
  player.mountController->StartCount();
  player.attrangeCircle->SetActive(true);
  player.TakeDamage({.damage = player.maxhp / 3});
  player.Say("tut_d_full");
  gallery.Shoot("hero_boosts");

  // The sheets come after the picture of the player himself, and they need the game begun above.
  ShootClips(gallery, "hero");
  ShootClips(gallery, "hero_mounted");
  ShootSkins(gallery);
}

const Gallery::Set kResources("player_resources", ShootResources);
const Gallery::Set kHero("player_hero", ShootHero);
const Gallery::Set kVillagers("village_villagers", ShootVillagers);

}  // namespace
}  // namespace playtest
