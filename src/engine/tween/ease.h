#pragma once

#include <array>

namespace engine {

enum class Ease {
  Linear,
  Step,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

constexpr auto NamesOf(Ease) {
  return std::array{"Linear",  "Step",      "InSine",    "OutSine",   "InOutSine",  "InQuad",
                    "OutQuad", "InOutQuad", "InCubic",   "OutCubic",  "InOutCubic", "InBack",
                    "OutBack", "InOutBack", "OutBounce", "OutElastic"};
}

/// How far the way has come when `share` of the time has passed.
float Eased(Ease ease, float share);

}  // namespace engine
