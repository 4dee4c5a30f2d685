/*
 * Maps a share of time to a share of the way. The basic curves are written in their `In` form, and
 * `Out` and `InOut` derive the others by mirroring them; the bounce and the elastic curve exist
 * only in their `Out` form. `Eased` clamps the input, but its result may leave 0 to 1.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace engine {
namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Negative at first, which is the pull backwards: about -0.088 at half time.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Runs the curve backwards and upside down: for `Quad`, 0.25 gives 1 - 0.75² = 0.4375.
float Out(Curve in, float t) { return 1 - in(1 - t); }
// Each half is the curve at half size, the second one mirrored: for `Quad`, 0.75 gives 1 - 0.25 /
// 2 = 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// A fall and three ever smaller hops, all under the same gravity.
float OutBounce(float t) {
  // Stretched so that the landings, where the result is 1, fall on 1, 2, 2.5 and 2.75.
  const float x = t * 2.75f;
  if (x < 1) return Quad(x);
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

float OutElastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3); }

}  // namespace

float Eased(Ease ease, float share) {
  const float t = Clamp01(share);
  // Makes the end exact: `OutElastic` would give about 1.0005 here, and `Step` would stay at 0.
  if (t == 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: return OutElastic(t);
  }
  return t;
}

}  // namespace engine
