#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/messages/message.h"
#include "core/save/items_data.h"

namespace game {

class ShortNotice;

/// What a place still lacks of what it asks for, row by row; rows that are met may be left out.
using Lacking = std::function<std::vector<ItemsData>()>;

/// Leads one who lacks an item at a place that the quest's hint points at to where it is to be
/// had, and on, as his bag fills, to where the next item that he cannot bring comes from, and back
/// to the place once he carries all that it lacks: the guide would otherwise keep him gathering
/// what he has already. He is led so as soon as the guide points at the place while he carries too
/// little for it, and not only once he has come to it: it would only send him back.
class ShortLead : public Component, public IMessageHandle {
 public:
  ShortLead(ShortNotice& notice, Lacking lacking);

  void Handle(const Message& message) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// `isLooking`: the camera goes to look at a source off the screen.
  void StartLead(bool isLooking);
  /// Ends the lead where he has been led elsewhere since, or the quest no longer wants the place.
  bool IsLeading() const;
  void LeadOn(bool isLooking);
  /// The first item that he does not carry enough of, or none.
  std::optional<ItemType> FirstUncovered() const;

  ShortNotice& notice_;
  Lacking lacking_;
  bool isLeading_ = false;
  ItemType ledFor_ = ItemType::Wood;
  Ref<SceneObject> ledTo_;
  /// What the guide pointed at when last looked at, while it was not leading.
  Ref<const SceneObject> seen_;
};

}  // namespace game
