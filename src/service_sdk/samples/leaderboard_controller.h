#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class TextField;
}  // namespace engine

namespace service_sdk {

/// Shows the global leaderboard and sends a score.
class LeaderboardController : public engine::Component {
 public:
  engine::Ref<engine::Label> txtLeaderboard;
  engine::Ref<engine::TextField> inputScore;
  engine::Ref<engine::Button> btnUpdateScore;
  engine::Ref<engine::Button> btnReload;

 private:
  void Start() override;
  engine::Routine LoadOnceLoggedIn();
  void LoadLeaderboard();
  void UpdateScore();
};

}  // namespace service_sdk
