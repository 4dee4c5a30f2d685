/*
 * Poses a rig's bones and draws the sprites that its skins put in the slots. Draw asks the
 * animator for a blend, PoseBones turns it into one transform per bone, and each part is drawn
 * with its bone's transform times its own placement. Dressed works out the parts and bounds once
 * and keeps them until SetSkins changes the names, so Draw and the const queries share one cached
 * outfit.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// How far beyond its reach at rest a clip may swing a skeleton, in world units.
constexpr float kSwingMargin = 3;

/// Rigs are written with y downwards and clockwise angles.
Affine ToAffine(const Rig::Placement& placement) {
  // Height and angle change sign together; with only one turned over, bones would swing the wrong
  // way.
  return Affine::From({placement.position.x, -placement.position.y}, -placement.rotation,
                      placement.scale);
}

// Tracks hold changes from the rest pose: move and rotate add to it, scale multiplies it. A bone
// at 30 degrees whose rotate track gives 15 stands at 45.
Rig::Placement BoneAt(const Rig& rig, std::size_t bone, const Animator::Moment& moment) {
  const Rig::Placement& rest = rig.bones[bone].rest;
  if (!moment.clip) return rest;
  const Tracks& tracks = moment.clip->bones[bone];
  return {rest.position + tracks.move.At(moment.time, Vec2(0)),
          rest.rotation + tracks.rotate.At(moment.time, 0.f),
          rest.scale * tracks.scale.At(moment.time, Vec2(1))};
}

Rig::Placement Mix(const Rig::Placement& from, const Rig::Placement& to, float share) {
  // The remainder lies within -180 to 180, so the blend takes the short way round: from 350 to 10
  // it is 20, and a share of 0.5 gives 360, not 180.
  const float shorterTurn = std::remainder(to.rotation - from.rotation, 360.f);
  return {Lerp(from.position, to.position, share), from.rotation + shorterTurn * share,
          Lerp(from.scale, to.scale, share)};
}

/// From each bone's art pixels to the object's units.
std::vector<Affine> PoseBones(const Rig& rig, const Animator::Blend& blend) {
  const Affine root = Affine::From({0, 0}, 0, Vec2(1 / kArtPixelsPerUnit));
  std::vector<Affine> bones(rig.bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    Rig::Placement placement = BoneAt(rig, i, blend.to);
    if (blend.share < 1) placement = Mix(BoneAt(rig, i, blend.from), placement, blend.share);
    const int parent = rig.bones[i].parent;
    // Reads the parent's finished transform, so a parent must come before its children in the
    // list.
    bones[i] = (parent == Rig::kNone ? root : bones[parent]) * ToAffine(placement);
  }
  return bones;
}

float SlotAlpha(const Rig& rig, int slot, const Animator::Moment& moment) {
  const float shownAtRest = rig.slots[slot].isHidden ? 0 : 1;
  if (!moment.clip) return shownAtRest;
  const Tracks& tracks = moment.clip->slots[slot];
  // The slot's own hidden flag is the fallback, so a show track can reveal a slot that is hidden
  // at rest.
  if (tracks.show.At(moment.time, shownAtRest) == 0) return 0;
  return Clamp01(tracks.alpha.At(moment.time, 1.f));
}

}  // namespace

Skeleton::Skeleton(std::string_view rig) : rig_(Rig::Get(rig)) {}

void Skeleton::Awake() { animator_ = Object().Find<Animator>(); }

void Skeleton::SetSkins(std::vector<std::string> names) {
  if (names == skins_) return;
  skins_ = std::move(names);
  // Parts depend on the names, so Dressed has to build them again.
  outfit_.reset();
}

std::string_view Skeleton::SpriteOf(std::string_view slot) const {
  const int index = Rig::IndexOf(rig_.slots, slot);
  const Rig::Attachment* attachment = index == Rig::kNone ? nullptr : AttachmentOf(index);
  return attachment ? attachment->sprite : std::string_view();
}

void Skeleton::Flash(Color color, float seconds) {
  flashColor_ = color;
  flashSeconds_ = seconds;
  flashEnd_ = Time::Elapsed() + seconds;
}

void Skeleton::Draw(Painter& painter) {
  // A clip's tracks are found by bone and slot index, which fit only the rig they belong to, so an
  // animator of another rig is passed over.
  const bool isAnimated = animator_ && &animator_->GetRig() == &rig_;
  const Animator::Blend blend = isAnimated ? animator_->CurrentBlend() : Animator::Blend();
  const std::vector<Affine> bones = PoseBones(rig_, blend);
  const Color color = CurrentColor();
  for (const Part& part : Dressed().parts) {
    // Bones blend between two moments, but visibility follows the one being blended to from the
    // start.
    const float alpha = color.a * SlotAlpha(rig_, part.slot, blend.to);
    if (alpha <= 0) continue;
    const Affine& bone = bones[rig_.slots[part.slot].bone];
    painter.DrawSprite(*part.sprite, bone * part.placement, color.WithAlpha(alpha));
  }
}

std::optional<Rect> Skeleton::LocalBounds() const { return Dressed().bounds; }

std::optional<Rect> Skeleton::RestBoundsOf(std::string_view slot) const {
  const int index = Rig::IndexOf(rig_.slots, slot);
  const auto part = std::ranges::find(Dressed().parts, index, &Part::slot);
  // An unknown name gives index -1, which no part has, so this returns before the index is used
  // below.
  if (part == Dressed().parts.end()) return std::nullopt;
  const Affine bone = PoseBones(rig_, {})[rig_.slots[index].bone];
  return (bone * part->placement).Apply(part->sprite->trimmed);
}

std::vector<std::vector<Vec2>> Skeleton::RestOutlines(
    const std::vector<std::string_view>& leftOut) const {
  const std::vector<Affine> bones = PoseBones(rig_, {});
  std::vector<std::vector<Vec2>> outlines;
  for (const Part& part : Dressed().parts) {
    const Rig::Slot& slot = rig_.slots[part.slot];
    if (slot.isHidden || part.sprite->outline.empty()) continue;
    if (std::ranges::count(leftOut, std::string_view(slot.name)) > 0) continue;
    const Affine placement = bones[slot.bone] * part.placement;
    std::vector<Vec2>& outline = outlines.emplace_back();
    for (const Vec2 corner : part.sprite->outline) outline.push_back(placement.Apply(corner));
  }
  return outlines;
}

const Rig::Attachment* Skeleton::AttachmentOf(int slot) const {
  const Rig::Attachment* topmost = nullptr;
  const auto layOver = [&](std::string_view name) {
    const auto skin = rig_.skins.find(name);
    // A later skin wins. One whose attachment has an empty sprite still counts, so it can bare a
    // slot that default fills: Dressed skips such a slot.
    if (skin != rig_.skins.end() && skin->second[slot]) topmost = &*skin->second[slot];
  };
  layOver("default");
  for (const std::string& name : skins_) layOver(name);
  return topmost;
}

const Skeleton::Outfit& Skeleton::Dressed() const {
  if (outfit_) return *outfit_;
  Outfit& outfit = outfit_.emplace();
  const std::vector<Affine> bones = PoseBones(rig_, {});
  for (int slot = 0; slot < std::ssize(rig_.slots); ++slot) {
    const Rig::Attachment* attachment = AttachmentOf(slot);
    if (!attachment || attachment->sprite.empty()) continue;
    const Part part{slot, &Sprites::Get(attachment->sprite), ToAffine(attachment->placement)};
    outfit.parts.push_back(part);
    const Affine placement = bones[rig_.slots[slot].bone] * part.placement;
    const Rect covered = placement.Apply(part.sprite->frame);
    outfit.bounds = outfit.bounds.Including(covered.min).Including(covered.max);
    // A hidden slot still counts towards the culling bounds, as a clip may show it, but not
    // towards the size at rest.
    if (rig_.slots[slot].isHidden) continue;
    const Rect drawn = placement.Apply(part.sprite->trimmed);
    outfit.rest = outfit.rest ? outfit.rest->Including(drawn.min).Including(drawn.max) : drawn;
  }
  outfit.bounds = outfit.bounds.Grown(kSwingMargin);
  return outfit;
}

Color Skeleton::CurrentColor() const {
  // The share falls from 1 to 0: with 0.1 of 0.25 seconds left, it is 0.4. A flash of 0 seconds
  // has nothing left and so never divides by 0.
  const auto left = static_cast<float>(flashEnd_ - Time::Elapsed());
  return left > 0 ? tint * Lerp(Color(), flashColor_, left / flashSeconds_) : tint;
}

Animator& AddAnimatedSkeleton(SceneObject& object, std::string_view rig,
                              std::vector<std::string> skins) {
  object.Add<Skeleton>(rig).SetSkins(std::move(skins));
  return object.Add<Animator>(rig);
}

}  // namespace engine
