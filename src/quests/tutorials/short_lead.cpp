#include "quests/tutorials/short_lead.h"

#include <utility>

#include "core/camera/camera_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "quests/tutorials/line_path.h"
#include "quests/tutorials/tut_variants.h"
#include "world/buildings/transfer.h"

namespace game {

ShortLead::ShortLead(ShortNotice& notice, Lacking lacking)
    : notice_(notice), lacking_(std::move(lacking)) {}

void ShortLead::Awake() {
  notice_.onShort.AddListener(*this, [this](ItemType /*type*/) { StartLead(true); });
}

void ShortLead::OnEnable() { Subscribe(*this, {KyrMessageType::OnBagStorageChange}); }

void ShortLead::OnDisable() {
  Unsubscribe(*this);
  isLeading_ = false;
}

void ShortLead::Handle(const Message& /*message*/) {
  if (!isLeading_) return;
  if (IsLeading()) {
    LeadOn(true);
  } else {
    isLeading_ = false;
  }
}

void ShortLead::Update() {
  if (isLeading_ || !LinePath::FindInstance()) return;
  const SceneObject* target = LinePath::Instance().Target();
  // While the camera shows the place, the ring stays on it.
  if (target == seen_.Get() || CameraController::Instance().IsCamMoving()) return;
  seen_ = target;
  // The camera has just shown him the place; the trail shows the way to the source.
  if (target && target == HintedPart(Object()) && FirstUncovered()) StartLead(false);
}

void ShortLead::StartLead(bool isLooking) {
  if (!HintedPart(Object())) return;
  isLeading_ = true;
  ledTo_ = nullptr;
  LeadOn(isLooking);
}

bool ShortLead::IsLeading() const {
  if (!HintedPart(Object()) || !LinePath::FindInstance()) return false;
  const SceneObject* target = LinePath::Instance().Target();
  if (!target) return false;
  if (target == ledTo_.Get()) return true;
  // The guide hands a used-up resource on to another of its kind.
  const auto* resource = target->Find<Mineral>();
  return resource && resource->itemType == ledFor_;
}

void ShortLead::LeadOn(bool isLooking) {
  const std::optional<ItemType> next = FirstUncovered();
  if (!next) {
    isLeading_ = false;
    LeadTo(HintedPart(Object()));
    return;
  }
  // Where it still is to be had; a stock that he has taken leaves him to look for more.
  if (ledTo_ && *next == ledFor_ && !IsEmptiedStock(*ledTo_, *next)) return;
  ledFor_ = *next;
  ledTo_ = FindSource(*next, PlayerController::Instance().Position());
  if (!ledTo_) {
    isLeading_ = false;
    return;
  }
  if (isLooking) {
    LeadTo(ledTo_.Get());
  } else {
    LinePath::Instance().StartShowPath(*ledTo_);
  }
}

std::optional<ItemType> ShortLead::FirstUncovered() const {
  for (const ItemsData& row : lacking_()) {
    if (row.value > 0 && Bag().Count(row.type) < row.value) return row.type;
  }
  return std::nullopt;
}

}  // namespace game
