/*
 * Helpers for positions on a circle, the time scale, percentage rolls, parsing rows of numbers,
 * random headings and path updates. They work independently of one another, except that the list
 * form of ResolveData parses each row with the single one, and that CreateForwardAngles must fill
 * the angles before one can be picked.
 */
#include "core/utils/mono_utility.h"

#include <charconv>
#include <stdexcept>

#include "engine/navigation/nav_grid.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace game {

std::vector<glm::vec3> MonoUtility::CreateListOfCirclePos(float radius, int numberOfPosition,
                                                          glm::vec3 offset) {
  std::vector<glm::vec3> positions;
  for (int i = 0; i < numberOfPosition; ++i) {
    // Four positions lie at 0, 90, 180 and 270 degrees; the full turn is never reached, so the
    // first is not repeated.
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(numberOfPosition);
    positions.push_back(offset + glm::vec3(std::cos(angle), 0, std::sin(angle)) * radius);
  }
  return positions;
}

void MonoUtility::SetTimeScale(float timeScaleValue, std::string_view origion) {
  Time::SetScale(timeScaleValue);
  Log("Timescale is set to {} by {}", timeScaleValue, origion);
}

// The upper bound is excluded, so the roll is 1 to 100: a rate of 30 wins on 1 to 30, and 0 never
// wins.
bool MonoUtility::GetTrueByRate(int rate) { return rate >= 100 || rate >= Random::Range(1, 101); }

bool MonoUtility::GetTrueByRate(float rate) {
  return rate >= 100 || rate >= Random::Range(0.1f, 100.f);
}

Vec2 MonoUtility::CalculateOrthoCameraSize() { return Camera::View().Size(); }

std::vector<int> MonoUtility::ResolveData(std::string_view dataString) {
  std::vector<int> numbers;
  // Start may equal the size, so an empty text or a trailing blank yields an empty piece, which
  // throws.
  for (std::size_t start = 0; start <= dataString.size();) {
    const std::string_view piece = dataString.substr(start, dataString.find(' ', start) - start);
    const auto [end, error] = std::from_chars(piece.begin(), piece.end(), numbers.emplace_back());
    if (error != std::errc() || end != piece.end()) {
      throw std::invalid_argument(fmt::format("\"{}\" is no whole number", piece));
    }
    start += piece.size() + 1;
  }
  return numbers;
}

std::vector<std::vector<int>> MonoUtility::ResolveData(
    const std::vector<std::string>& dataStrings) {
  std::vector<std::vector<int>> rows;
  for (const std::string& dataString : dataStrings) rows.push_back(ResolveData(dataString));
  return rows;
}

void NeighbourPositions::CreateForwardAngles() {
  constexpr int kCount = 10;
  forwardAngles.clear();
  for (int i = 0; i < kCount; ++i) {
    // Gives 1 to 339; as 180 is turned into 190, that angle comes up twice as often as another.
    const int angle = Random::Range(1, 340);
    forwardAngles.push_back(angle == 180 ? 190 : angle);
  }
}

void UpdatePathsAround(const engine::Collider& obstacle) {
  if (engine::NavGrid* grid = engine::NavGrid::Current()) grid->UpdateGraphs(obstacle.Bounds());
}

}  // namespace game
