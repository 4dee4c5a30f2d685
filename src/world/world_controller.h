#pragma once

#include "core/messages/message.h"
#include "core/save/player_storage.h"
#include "world/registry.h"

namespace game {

class AIWorker;
class Building;
class Enemy;
class GroupCloud;
class GroupGround;
class Mineral;
class Ship;

/// Joins the saved records to the objects of the world, and finds those objects afterwards.
class WorldController : public Component, public IMessageHandle {
 public:
  /// An object that has no saved record gets its own put into the save.
  bool isBuildingMap = true;
  /// The parent of drops, popups, projectiles and chests. It lies at the world's origin.
  Ref<SceneObject> itemPropContainer;

  Registry<Mineral, MineralData> minerals;
  Registry<Building, BuildingData> buildings;
  Registry<GroupCloud, GroupCloudData> groupClouds;
  Registry<GroupGround, GroupCloudData> groupGrounds;
  Registry<AIWorker, AIWorkerData> aiWorkers;
  Registry<Enemy, EnemyData> enemies;
  Registry<Ship, ShipData> ships;

  // Each building takes its slot in its `Init`.
  Ref<Building> mainHouse;
  Ref<Building> storageHouse;
  Ref<Building> market;
  Ref<Building> sawmill;
  Ref<Building> stoneMine;
  Ref<Building> plankFactory;
  Ref<Building> stoneWorkshop;
  Ref<Building> missionHouse;
  Ref<Building> breadFactory;
  Ref<Building> ironMine;
  Ref<Building> goldMine;
  Ref<Building> ironFactory;
  Ref<Building> goldFactory;
  Ref<Building> weavingFactory;

  // For `OnGameStart`. As templates they let this header do without those of the objects.
  void AddMineral(auto& mineral) { minerals.Add(mineral, mineral.mineralData); }
  void AddBuilding(auto& building) { buildings.Add(building, building.buildingData); }
  void AddShip(auto& ship) { ships.Add(ship, ship.shipData); }
  void AddCloud(auto& groupCloud) { groupClouds.Add(groupCloud, groupCloud.groupCloudData); }
  void AddGround(auto& groupGround) { groupGrounds.Add(groupGround, groupGround.groupCloudData); }
  void AddAIWorker(auto& aiWorker) { aiWorkers.Add(aiWorker, aiWorker.aIWorkerData); }
  void AddEnemy(auto& enemy) { enemies.Add(enemy, enemy.enemyData); }

  void Handle(const Message& message) override;
  void PrepareLevel();
  /// No part of `PrepareLevel`: enemies take nothing from their records.
  void PrepareEnemy();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PrepareMineralSelection();
  void RestoreChest();
};

/// The registry of the level.
WorldController& World();

}  // namespace game
