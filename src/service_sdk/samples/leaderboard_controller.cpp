/*
 * Connects two buttons and a text field to the global leaderboard: it loads the board after login,
 * on request and after a successful score update. The widget references must be set before Start,
 * which uses them at once.
 */
#include "service_sdk/samples/leaderboard_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "service_sdk/client/qel_core.h"
#include "service_sdk/ranking/leaderboards.h"

namespace service_sdk {

void LeaderboardController::Start() {
  btnUpdateScore->onClick.AddListener(*this, [this] { UpdateScore(); });
  btnReload->onClick.AddListener(*this, [this] { LoadLeaderboard(); });
  StartRoutine(LoadOnceLoggedIn());
}

engine::Routine LeaderboardController::LoadOnceLoggedIn() {
  // The first load waits for the login, but the buttons already work before it.
  co_await engine::Until([] { return QelCore::Instance().IsLoggedIn(); });
  LoadLeaderboard();
}

void LeaderboardController::LoadLeaderboard() {
  // Cleared before the request, so a failed load leaves an empty list rather than an outdated one.
  txtLeaderboard->SetText("");
  const auto show = [this](const LeaderboardInfo& info) {
    std::string lines;
    for (const LeaderboardItem& row : info.leaderboard) {
      lines += fmt::format("{} - {}\n", row.userName, row.score);
    }
    txtLeaderboard->SetText(lines);
  };
  QelLeaderboard::GetLeaderBoardGlobal({*this, show}, {});
}

void LeaderboardController::UpdateScore() {
  // Text that is not a whole number sends nothing. The reload waits for the update's success, so
  // that the board is asked for after the score was accepted.
  if (const auto score = ParseWhole<std::int64_t>(inputScore->Text())) {
    QelLeaderboard::UpdateScore(*score, {*this, [this] { LoadLeaderboard(); }}, {});
  }
}

}  // namespace service_sdk
