#pragma once

#include "core/messages/message.h"
#include "core/save/game_data.h"
#include "core/timing/constant.h"
#include "core/timing/realtime_countdown.h"
#include "player/boosts/boost_messages.h"

namespace game {

/// Doubles the pace of one tool for a while on the wall clock. It sits on the player's object.
class HarvestBoostController : public Component, public IMessageHandle {
 public:
  bool isCounting = false;

  /// Grants the whole duration from now, whatever was left.
  void StartCount();
  void Handle(const Message& message) override;

 protected:
  struct Kind {
    float GameData::* start;
    TimeSpan duration;
    /// The parameter of the rigs that paces the tool's clip.
    const char* speedParameter;
    BoostMessages messages;
  };

  explicit HarvestBoostController(const Kind& kind);

 private:
  void OnEnable() override;
  void OnDisable() override;

  DateTime EndTime() const;
  void OnCountdownStart();
  void OnCountDownEnd();
  void ApplySpeed();

  Kind kind_;
  RealtimeCountdown countdown_;
};

struct BoostAxeController : HarvestBoostController {
  BoostAxeController()
      : HarvestBoostController(
            {&GameData::timeBoostAxe, Constant::timeBoostAxe, "ChopSpeed", kAxeMessages}) {}
};

struct BoostPickaxeController : HarvestBoostController {
  BoostPickaxeController()
      : HarvestBoostController({&GameData::timeBoostPickxe, Constant::timeBoostPickaxe, "MineSpeed",
                                kPickaxeMessages}) {}
};

/// It speeds up the shovel too.
struct BoostsCytheController : HarvestBoostController {
  BoostsCytheController()
      : HarvestBoostController({&GameData::timeBoostScythe, Constant::timeBoostScythe, "FarmSpeed",
                                kScytheMessages}) {}
};

}  // namespace game
