/*
 * Reads the dungeon's settings from their record and checks them while reading, so a bad kind or a
 * short list is reported here and not when a room is built.
 */
#include "scenes/dungeon/dungeon_content.h"

#include "engine/assets/assets.h"
#include "scenes/combat/enemy_content.h"

namespace game {
namespace {

constexpr std::size_t kGroupCount = 20;

}  // namespace

void GroupSpec::Describe(Fields& field) {
  field.Required("enemies", enemies);
  field("level", level);
  field("skin", skin);
  // A misspelt kind is caught against the enemy content before BuildGroup hands it to BuildEnemy.
  for (const std::string& kind : enemies) {
    field.Check(Content<EnemyContent>().kinds.contains(kind), "unknown kind " + kind);
  }
}

void DungeonContent::Describe(Fields& field) {
  field.Required("startRoom", startRoom);
  field.Required("rooms", rooms);
  field.Required("bossRooms", bossRooms);
  field.Required("groups", groups);
  field.Required("bossGroups", bossGroups);
  field.Required("chests", chests);
  field.Required("bossChests", bossChests);
  field.Required("healSeconds", healSeconds);
  field.Required("burnSeconds", burnSeconds);
  field.Check(groups.size() >= kGroupCount, "the rooms pick from 20 groups");
}

}  // namespace game
