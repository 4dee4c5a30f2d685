/*
 * Pictures the dungeon's rooms, fights and windows, and the three targets that the hero breaks at
 * the opening of the game. Each shooting function starts from a new game, so that no set depends
 * on what another left behind. Rooms are staged one at a time at the same far-off place, pictured
 * and destroyed, whereas a fight is staged once and pictured at successive moments as it runs on.
 */
#include "combat/dungeon/map_manager.h"
#include "combat/dungeon/traps.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/group_enemy.h"
#include "core/flow/game_manager.h"
#include "core/flow/scene_controller.h"
#include "core/pool/object_pool.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "engine/assets/assets.h"
#include "player/player_controller.h"
#include "playtest/gallery/gallery.h"
#include "playtest/sight.h"
#include "quests/chest/chest.h"
#include "scenes/dungeon/dungeon_content.h"
#include "scenes/dungeon/fixtures.h"
#include "scenes/dungeon/room_template.h"

namespace playtest {
namespace {

/// Far from any room that grows.
constexpr Vec2 kStage{300, 0};
constexpr float kRoomViewWidth = 14;

// Begin restarts the game and wipes its data, so the dungeon is loaded after it. The four seconds
// let the scene play before anything is staged in it.
void BeginInDungeon(Gallery& gallery) {
  gallery.Begin({"quest q_b_ship_lv1", "gems 30"});
  Scenes::LoadAlone(kDungeonScene);
  gallery.session.Wait(4);
}

// Builds the room at kStage in the active scene, gives it its type before SetupRoom runs, and then
// shows its enemies and starts its traps by hand. The room stays until the caller destroys it or
// the game begins anew.
Room& StageRoom(const std::string& name, RoomType type) {
  SceneObject& object = Scenes::Active().Instantiate("staged", [&](SceneObject& staged) {
    staged.SetPosition(kStage);
    BuildRoom(staged, name).interior->SetActive(true);
  });
  auto& room = object.Get<Room>();
  room.roomType = type;
  room.SetupRoom();
  for (const Ref<GroupEnemy>& group : room.groupEnemies) group->ShowEnemy();
  for (const Ref<Trap>& trap : room.traps) trap->Active();
  return room;
}

void ShootRoom(Gallery& gallery, const std::string& name, RoomType type) {
  Room& room = StageRoom(name, type);
  gallery.LookAt(kStage, kRoomViewWidth);
  gallery.Shoot("room_" + name, 3.2);
  if (type == RoomType::Boss) {
    // What the boss leaves behind: the portal and the chest.
    Enemy& boss = *room.enemies.front();
    // Damage equal to all the hp that is left beats the boss in one blow, however strong it is.
    boss.TakeDamage({.damage = boss.hp});
    gallery.Shoot("room_" + name + "_cleared", 2);
    // The chests hang under the prop container and not under the room, so destroying the room
    // would leave them in the next picture.
    for (Chest* chest : PropContainer().FindAll<Chest>()) Recycle(*chest);
  }
  // The next room goes to the same spot, so this one is destroyed and a frame passes first.
  room.Object().Destroy();
  gallery.session.Step();
}

void ShootRooms(Gallery& gallery) {
  BeginInDungeon(gallery);
  const DungeonContent& content = Content<DungeonContent>();
  ShootRoom(gallery, content.startRoom, RoomType::MainHall);
  for (std::size_t i = 0; i < content.rooms.size(); ++i) {
    // Rooms alternate by index: 0 is a Heal room, 1 a Chest room, 2 a Heal room again.
    ShootRoom(gallery, content.rooms[i], i % 2 == 0 ? RoomType::Heal : RoomType::Chest);
  }
  for (const std::string& name : content.bossRooms) ShootRoom(gallery, name, RoomType::Boss);
}

void ShootFights(Gallery& gallery) {
  BeginInDungeon(gallery);
  float y = 4.5f;
  for (const char* skin : {"", "coat/2"}) {
    const GroupSpec spec{{"raider", "boxer", "clubber", "hammerer", "thrower"}, 1, skin};
    SceneObject& row = Scenes::Active().Instantiate("row", [&](SceneObject& object) {
      // The exchange returns the old y and flips its sign for the next row, so the rows stand at
      // 4.5 and -4.5.
      object.SetPosition({0, std::exchange(y, -y)});
      BuildGroup(object, spec);
    });
    row.Get<GroupEnemy>().ShowEnemy();
  }
  gallery.Shoot("enemies", 0.7);
  gallery.Shoot("fight", 1.75);

  BeginInDungeon(gallery);
  Room& room = StageRoom(Content<DungeonContent>().bossRooms.front(), RoomType::Boss);
  PlayerController::Instance().Object().SetPosition(kStage + Vec2(1, 0));
  gallery.Shoot("boss_charge", 1.5);
  // Settling times add up, since the fight goes on between pictures: this one is taken about 2.4
  // seconds after the first began to settle.
  gallery.Shoot("boss_smash", 0.9);
  room.enemies.front()->TakeDamage({.damage = room.enemies.front()->hp});
  gallery.Shoot("boss_beaten", 2);
}

void ShootWindow(Gallery& gallery, PanelTemplate PanelManager::* window, std::string_view name) {
  OpenWindow(window);
  gallery.Shoot(name, 1.5);
  gallery.CloseWindows();
}

void ShootWindows(Gallery& gallery) {
  BeginInDungeon(gallery);
  ShootWindow(gallery, &PanelManager::panelEscapeDun, "window_dungeon_exit");
  ShootWindow(gallery, &PanelManager::panelGetInDun, "window_dungeon_entry");
  Data().SetTicket(1);
  ShootWindow(gallery, &PanelManager::losePanel, "window_defeat_ticket");
  // What is set here holds for both windows that follow, so the ticket window has to be pictured
  // before it.
  Data().SetTicket(0);
  Data().SetGem(0);
  Saved().freeGetinDunCount = 0;
  ShootWindow(gallery, &PanelManager::panelGetInDun, "window_dungeon_entry_advert");
  ShootWindow(gallery, &PanelManager::losePanel, "window_defeat_advert");
}

void ShootOpening(Gallery& gallery) {
  gallery.Begin({"quest q_k_gate"});
  for (const std::string name : {"gate", "cage", "dummy"}) {
    auto& target = FindObject("Map/" + name)->Get<Enemy>();
    gallery.LookAt(target.Position(), 8);
    gallery.session.Wait(2);
    // Takes 60 percent of the hp but at least 1: a target with 50 loses 30 and keeps 20.
    target.TakeDamage({.damage = std::max(target.hp * 0.6f, 1.f)});
    gallery.Shoot(name + "_hit", 0.12);
    // The dummy is pictured only when hit; the gate and the cage are broken as well.
    if (name == "dummy") continue;
    target.TakeDamage({.damage = target.hp});
    gallery.Shoot(name + "_broken", 1.2);
  }
}

const Gallery::Set kRooms("combat_rooms", ShootRooms);
const Gallery::Set kFights("combat_fights", ShootFights);
const Gallery::Set kWindows("combat_windows", ShootWindows);
const Gallery::Set kOpening("combat_opening", ShootOpening);

}  // namespace
}  // namespace playtest
