/*
 * Plays the quest list to its end and measures how long each quest takes. A loop runs one errand
 * at a time, either claiming a finished quest or letting the planner work on it, while a listener
 * on the session's frames notices quest changes, keeps the clocks and takes the pictures. Errands
 * fail by throwing: the loop counts a setback and tries again until the quest's time is up. Loop
 * and listener share the current quest's id, its start time and its last setback.
 */
#include "playtest/campaign/campaign.h"

#include "combat/dungeon/map_manager.h"
#include "core/camera/camera_controller.h"
#include "core/save/data_controller.h"
#include "core/timing/constant.h"
#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "playtest/sight.h"
#include "quests/quest_controller.h"
#include "quests/quest_scriptable.h"

namespace playtest {
namespace {

/// A quest that takes longer is a fault of the balance.
constexpr double kLongestQuestMinutes = 8;
/// A quest that is not done by then will never be.
constexpr double kMostQuestMinutes = 30;
/// Between two errands.
constexpr double kThinkingSeconds = 0.25;
/// From a claim until its chest has landed.
constexpr double kRewardSeconds = 6;
/// The camera has reached the hint's target by then.
constexpr double kPanSeconds = 1.4;
/// The card's words once the list is done, in whatever language the player has chosen.
constexpr std::string_view kClearedTerm = "q_z_clear_name";

int CountClaimed() {
  return static_cast<int>(std::ranges::count_if(SavedPlayer().questDatas,
                                                [](const auto& quest) { return quest->isClaim; }));
}

}  // namespace

Campaign::Campaign(Session& session, CampaignOptions options)
    : session_(session), options_(std::move(options)) {
  // Errands block inside the session's waits, so whatever must be noticed in the midst of one
  // hangs on the frame and not on the loop in `PlayQuests`.
  session_.onFrame.AddListener(*this, [this] { Watch(); });
}

void Campaign::Play(Report& report) {
  if (!options_.shotFolder.empty()) Files::CreateFolder(options_.shotFolder);
  session_.Start();
  Guard("stuck", [this] { PlayQuests(); });
  // `FinishQuest` sets this deadline anew for each quest, so the last one is still standing when
  // the play ends.
  session_.giveUpAt.reset();
  report.Add("claimed", claimed_);
  report.Add("total", static_cast<double>(Content<QuestList>().quests.size()));
  report.Add("gameMinutes", session_.PlayedSeconds() / Constant::kMinute);
  report.Add("longestQuestMinutes", longestQuestMinutes_);
  report.Add("setbacks", setbacks_);
}

void Campaign::PlayQuests() {
  // An id that the quest list does not hold ends the run before the first errand.
  if (!options_.until.empty() && !Quests().FindScriptable(options_.until)) {
    throw Stuck("there is no quest " + options_.until);
  }
  ScheduleRestart();
  while (!IsOver()) {
    if (QuestMinutes() > kMostQuestMinutes) {
      // Time can run out while a level loads, when there is no player to ask for a position.
      const Vec2 here = Session::IsLevelReady() ? PlayerPosition() : Vec2(0, 0);
      throw Stuck(fmt::format("{} is not done after {} minutes, at ({:.1f}, {:.1f}): {}", quest_,
                              kMostQuestMinutes, here.x, here.y,
                              setback_.empty() ? "the errands lead nowhere" : setback_));
    }
    try {
      Act();
    } catch (const OutOfTime&) {
      // The quest's time is up, and the check above ends the run with the last setback.
    } catch (const Loss& loss) {
      // A `Loss` is also a `Stuck`, so its handler must come before the general one. The same loss
      // twice in a row is reported once, because `SetBack` is false for the repeat.
      if (SetBack(loss))
        ReportFailure(fmt::format("at {} a reward is lost: {}", quest_, loss.what()));
    } catch (const Stuck& stuck) {
      // A plain setback is no failure of the run: the loop simply tries again, and the planner
      // decides afresh.
      SetBack(stuck);
    } catch (const Interruption&) {
      // `questStart_` is left as it is, so a restart does not give the quest a new start.
      Restart();
    }
  }
  // Without this a restart could still fall due during the wait for the closing words below.
  session_.interruptAt.reset();
  CheckGameMinutes();
  if (!Quests().isCleared) return;
  walker_.usher.ClearScreen();
  const std::string cleared = engine::Localization::Translate(kClearedTerm);
  session_.WaitUntil([&cleared] { return IsTextVisible(cleared); }, cleared);
}

// The level comes first, so that the quests are not asked about while it is loading.
bool Campaign::IsOver() const {
  return Session::IsLevelReady() &&
         (Quests().isCleared || SavedPlayer().IsQuestUnlocked(options_.until));
}

// The pause comes before the decision, so time passes even on a round that finds no current quest,
// and `PlayQuests` cannot spin on the spot.
void Campaign::Act() {
  session_.Wait(kThinkingSeconds);
  walker_.usher.ClearScreen();
  const QuestScriptable* quest = Quests().CurrentScriptable();
  if (!quest) return;
  Quests().currentQuest->isComplete ? Claim() : planner_.Advance(*quest);
}

void Campaign::Claim() {
  // Taken before the tap, so the time spent tapping counts towards the 6 seconds. With nothing to
  // clear away, pauses of 0.25 seconds make about 24 rounds.
  const double rewardTime = session_.PlayedSeconds() + kRewardSeconds;
  walker_.finger.Tap("quest_button");
  while (session_.PlayedSeconds() < rewardTime) {
    walker_.usher.ClearScreen();
    session_.Wait(kThinkingSeconds);
  }
}

// An interrupted errand may have left the finger down, so it is lifted before the next errand. The
// new restart is scheduled last and counts from the end of this one.
void Campaign::Restart() {
  session_.Restart();
  walker_.finger.Lift();
  ScheduleRestart();
}

void Campaign::ScheduleRestart() {
  if (options_.restartEvery > 0) {
    session_.interruptAt = session_.PlayedSeconds() + options_.restartEvery;
  }
}

void Campaign::Watch() {
  // Closing the game abandons the dungeon, so nobody could ever finish it between two restarts.
  if (session_.interruptAt && MapManager::FindInstance()) ScheduleRestart();
  if (!Session::IsLevelReady()) return;
  // The two arms give a temporary copy, which the reference keeps alive, so `current` does not
  // change with the quest controller. A cleared list counts as an empty id, which closes the last
  // quest as well.
  const std::string& current = Quests().isCleared ? std::string() : Quests().currentQuest->id;
  if (current != quest_) {
    // Must run before `quest_` and `claimed_` are updated, since it prints both for the quest that
    // has ended. On the first change `quest_` is still empty, and only the clocks are started.
    FinishQuest();
    quest_ = current;
  }
  claimed_ = CountClaimed();
  if (!options_.shotFolder.empty()) ShootHint();
}

void Campaign::FinishQuest() {
  if (!quest_.empty()) {
    longestQuestMinutes_ = std::max(longestQuestMinutes_, QuestMinutes());
    fmt::print("{:2} {:<20} {:4.1f} min, {:3.0f} s idle, {:5.0f} coins\n", claimed_, quest_,
               QuestMinutes(), walker_.IdleSeconds() - idleAtQuestStart_, Data().Coin());
    // From 8 minutes on the quest is a failure, but the run goes on; only past 30 does
    // `PlayQuests` end it.
    if (QuestMinutes() >= kLongestQuestMinutes) {
      ReportFailure(fmt::format("{} took {:.1f} minutes of play, {} or more", quest_,
                                QuestMinutes(), kLongestQuestMinutes));
    }
  }
  questStart_ = session_.PlayedSeconds();
  // No errand, however it goes, keeps the run from ending once the quest's time is up.
  session_.giveUpAt = questStart_ + kMostQuestMinutes * Constant::kMinute;
  idleAtQuestStart_ = walker_.IdleSeconds();
  hasShot_ = false;
  // The next quest starts with no setback, so a failure with the same words counts again there.
  setback_.clear();
}

bool Campaign::SetBack(const Stuck& setback) {
  // `exchange` returns the old text by value, while the right side is read after the change, so
  // this compares old with new. Only neighbours are merged: the failures A, A, B, A count as
  // three.
  if (std::exchange(setback_, setback.what()) == setback_) return false;
  ++setbacks_;
  fmt::print("  setback: {}\n", setback_);
  return true;
}

void Campaign::CheckGameMinutes() const {
  if (options_.gameMinutes.empty()) return;
  const double minutes = session_.PlayedSeconds() / Constant::kMinute;
  // The option needs two entries, since `at` throws on a missing one. Both limits are themselves
  // allowed.
  const double least = options_.gameMinutes.at(0);
  const double most = options_.gameMinutes.at(1);
  if (minutes < least || minutes > most) {
    ReportFailure(
        fmt::format("the run took {:.1f} minutes of play, not {} to {}", minutes, least, most));
  }
}

void Campaign::ShootHint() {
  // Adds up one frame per call while the camera is moving and falls back to 0 as soon as it rests,
  // so only an unbroken pan of 1.4 seconds gets a picture.
  hintSeconds_ = CameraController::Instance().IsCamMoving() ? hintSeconds_ + Session::kFrame : 0;
  // `hasShot_` is set only once the time is reached, because `||` stops before the exchange until
  // then. `FinishQuest` clears it for the next quest.
  if (hintSeconds_ < kPanSeconds || std::exchange(hasShot_, true)) return;
  Screen::CapturePng(fmt::format("{}/{:02}_{}.png", options_.shotFolder, claimed_, quest_));
}

double Campaign::QuestMinutes() const {
  return (session_.PlayedSeconds() - questStart_) / Constant::kMinute;
}

}  // namespace playtest
