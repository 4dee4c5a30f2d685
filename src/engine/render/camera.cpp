/*
 * Works out what part of the world is seen. Enabled cameras enter themselves in lists shared
 * through `Service<Cameras>`. In `LateUpdate` a `Camera` picks the highest virtual camera,
 * advances it by a frame and takes over its position and width, blended after a change. The static
 * conversions read the main camera as it stands at the time of the call.
 */
#include "engine/render/camera.h"

#include <glm/common.hpp>

#include "engine/base/service.h"
#include "engine/render/screen.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

constexpr float kStandardAspect = 9.0f / 16;
/// The share of the way that is left after the damping time.
constexpr float kDampingRemainder = 0.01f;

/// Those that are enabled, the latest last.
struct Cameras {
  std::vector<Camera*> real;
  std::vector<VirtualCamera*> virtuals;
};

float PixelsPerUnit(float width) {
  // A 540 by 960 screen showing 10.8 units gets 50 pixels a unit; at 1920 by 1080 the height
  // decides, with 607.5 / 10.8 = 56.25.
  const Vec2 screen = Screen::Size();
  return std::min(screen.x, screen.y * kStandardAspect) / width;
}

/// Bounds that are smaller than the view stay in its middle.
Vec2 KeptWithin(const Rect& bounds, Vec2 centre, float width) {
  const Vec2 half = Screen::Size() / PixelsPerUnit(width) / 2.f;
  // In bounds from 0 to 10, a view 20 wide gets 5 for both limits; from 0 to 30 its centre may
  // move between 10 and 20.
  return glm::clamp(centre, glm::min(bounds.min + half, bounds.Centre()),
                    glm::max(bounds.max - half, bounds.Centre()));
}

VirtualCamera* Highest() {
  VirtualCamera* highest = nullptr;
  for (VirtualCamera* camera : Service<Cameras>().virtuals) {
    if (!highest || camera->priority >= highest->priority) highest = camera;
  }
  return highest;
}

}  // namespace

void VirtualCamera::OnEnable() {
  Snap();
  Service<Cameras>().virtuals.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Service<Cameras>().virtuals, this); }

Vec2 VirtualCamera::ViewSize() const { return Screen::Size() / PixelsPerUnit(width); }

Vec2 VirtualCamera::Advance() {
  Vec2 centre = (follow ? follow->Position() : Position()) + offset;
  if (followed_ && damping > 0) {
    // Does not depend on the frame rate: with a damping of 0.5 s, a frame of 0.25 s leaves a tenth
    // of the way, and two leave a hundredth.
    const float left = std::pow(kDampingRemainder, Time::Delta(Clock::Real) / damping);
    centre = Lerp(centre, *followed_, left);
  }
  // Stored before the bounds apply, so the damping goes on from the unbounded position.
  followed_ = centre;
  return bounds ? KeptWithin(*bounds, centre, width) : centre;
}

Camera* Camera::Main() {
  const std::vector<Camera*>& cameras = Service<Cameras>().real;
  return cameras.empty() ? nullptr : cameras.back();
}

Affine Camera::WorldToScreen() {
  const Camera* camera = Main();
  const float scale = PixelsPerUnit(camera ? camera->width : kStandardViewWidth);
  const Vec2 centre = camera ? camera->Position() : Vec2(0, 0);
  // On whole pixels, what stands still stays sharp while the view moves.
  return {{scale, 0}, {0, scale}, glm::round(Screen::Size() / 2.f - centre * scale)};
}

Rect Camera::View() { return WorldToScreen().Inverse().Apply(Rect{{0, 0}, Screen::Size()}); }

void Camera::Cut() {
  // Makes `Follow` place the camera without starting a blend, even if another virtual camera has
  // become the highest.
  hasBeenPlaced_ = false;
  blend_.reset();
  if (VirtualCamera* highest = Highest()) highest->Snap();
  Follow();
}

void Camera::OnEnable() { Service<Cameras>().real.push_back(this); }

void Camera::OnDisable() { std::erase(Service<Cameras>().real, this); }

void Camera::LateUpdate() { Follow(); }

void Camera::Follow() {
  VirtualCamera* highest = Highest();
  if (highest && highest != live_.Get()) {
    highest->Snap();
    // Starts from the current view, so a change in mid-blend does not jump.
    if (hasBeenPlaced_) blend_ = Blend{Position(), width};
  }
  live_ = highest;
  if (!highest) return;
  hasBeenPlaced_ = true;
  Vec2 position = highest->Advance();
  width = highest->width;
  if (blend_) blend_->elapsed += Time::Delta(Clock::Real);
  // Comes before the division, which a `blendSeconds` of 0 thus never reaches.
  if (blend_ && blend_->elapsed >= blendSeconds) blend_.reset();
  if (blend_) {
    const float share = Eased(Ease::InOutSine, blend_->elapsed / blendSeconds);
    position = Lerp(blend_->fromPosition, position, share);
    width = Lerp(blend_->fromWidth, width, share);
  }
  Object().SetPosition(position);
}

}  // namespace engine
