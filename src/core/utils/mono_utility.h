#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "core/utils/utils.h"
#include "engine/time/random.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

struct MonoUtility {
  /// Throws for an empty list.
  template <class T>
  static const T& PickRandomMemberOf(const std::vector<T>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
  }

  /// Swaps the first element with a random one, `number` times.
  template <class T>
  static void Shuffle(std::vector<T>& list, int number) {
    for (int i = 0; i < number && !list.empty(); ++i) {
      std::swap(list[0], list[Random::Range(0, static_cast<int>(list.size()))]);
    }
  }

  /// On a circle in the x-z plane.
  static std::vector<glm::vec3> CreateListOfCirclePos(float radius, int numberOfPosition,
                                                      glm::vec3 offset = {0, 0, 0});
  /// `origion` names the caller in the log.
  static void SetTimeScale(float timeScaleValue, std::string_view origion);
  /// `rate` is a percentage.
  static bool GetTrueByRate(int rate);
  static bool GetTrueByRate(float rate);

  template <class T>
  static std::string AddColor(const T& content, std::string_view hexaColor) {
    return Utils::AddColor(content, hexaColor);
  }

  /// The width and height of the world that the camera shows.
  static Vec2 CalculateOrthoCameraSize();
  /// Whole numbers separated by blanks; throws at anything else.
  static std::vector<int> ResolveData(std::string_view dataString);
  static std::vector<std::vector<int>> ResolveData(const std::vector<std::string>& dataStrings);
};

/// Picks places and headings around a point.
struct NeighbourPositions {
  std::vector<glm::vec3> directions;
  /// Degrees about the vertical axis.
  std::vector<int> forwardAngles;

  void CreateForwardAngles();
  int PickRandomForwardAngle() const { return MonoUtility::PickRandomMemberOf(forwardAngles); }
  glm::vec3 GetPosition(int index, float range) const { return directions.at(index) * range; }
  glm::vec3 GetNeighbourPos(float range) const {
    return MonoUtility::PickRandomMemberOf(directions) * range;
  }
};

/// Has the paths take in that `obstacle` has moved; they follow one that is switched on or off
/// by themselves.
void UpdatePathsAround(const engine::Collider& obstacle);

}  // namespace game
