#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/save/items_data.h"

namespace game {

struct BuildingInfo {
  /// The quest that building it completes, if any.
  std::string quest;
  /// The quest from which it can be built, when that is not `quest`.
  std::string opensWith;
  std::vector<ItemsData> cost;
  /// The term that it says when it has been built, if any.
  std::string bubble;
  /// The input that a factory uses up for one good.
  int exchangeCost = 1;
  /// The levels, counted from 0, at which it changes its skin.
  std::vector<int> skinLevels;
  /// The quest during which a hand points at its button, if any.
  std::string handQuest;

  void Describe(Fields& field);
};

enum class WorkerKind { Flex, Stone, Tree };

constexpr auto NamesOf(WorkerKind) { return std::array{"Flex", "Stone", "Tree"}; }

struct WorkerInfo {
  std::string id;
  /// The term of its name.
  std::string name;
  WorkerKind kind = WorkerKind::Flex;
  /// The number of its skin and portrait.
  int look = 1;
  float speed = 3;
  /// The building that brings it, and where it stands from there.
  std::string home;
  Vec2 offset{0, 0};
  /// The quest during which a hand points at it, if any.
  std::string handQuest;

  void Describe(Fields& field);
};

struct ElderInfo {
  int look = 1;
  float speed = 2;
  /// The quest after whose completion the elder strolls about.
  std::string strollsAfter;

  void Describe(Fields& field);
};

struct BuildingContent {
  static constexpr const char* kAddress = "data/buildings.json";

  /// By the name of the building's map object.
  std::map<std::string, BuildingInfo> buildings;
  std::vector<WorkerInfo> workers;
  ElderInfo elder;

  void Describe(Fields& field);
};

/// Throws when there is no such building.
const BuildingInfo& BuildingInfoOf(const std::string& id);
/// The building that building completes the quest, or none.
const BuildingInfo* BuildingOfQuest(std::string_view quest);

}  // namespace game
