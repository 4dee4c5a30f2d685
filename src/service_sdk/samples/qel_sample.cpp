#include "service_sdk/samples/qel_sample.h"

#include "engine/base/exception_log.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "service_sdk/analytics/qel_analytics.h"
#include "service_sdk/app/qel_time.h"
#include "service_sdk/app/validator_gift_code.h"
#include "service_sdk/client/qel_core.h"
#include "service_sdk/mail/qel_mail_box.h"
#include "service_sdk/ranking/leaderboards.h"
#include "service_sdk/ranking/ranking_events.h"
#include "service_sdk/samples/small_samples.h"
#include "service_sdk/timers/timers.h"
#include "service_sdk/users/qel_user.h"

namespace service_sdk {
namespace {

using engine::Log;
using engine::ToJson;

constexpr const char* kEventId = "harvest_race";
constexpr const char* kTriggerPoint = "level7";
constexpr const char* kWatch = "map_1";
constexpr double kRatingPoint = 20;
constexpr int kTimelineScore = 250;
constexpr int kSampleScore = 1000;
constexpr float kSecondClaimDelay = 3;

std::string Format(engine::DateTime time) {
  const engine::DateTime::Calendar at = time.ToCalendar();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour,
                     at.minute, at.second);
}

}  // namespace

engine::Callback<> QelSample::Say(std::string line) const {
  return {*this, [line] { Log("{}", line); }};
}

ErrorCallback QelSample::Warn(std::string line) const {
  return {*this, [line](std::int64_t, const std::string&) { engine::LogWarning("{}", line); }};
}

template <class T>
engine::Callback<const T&> QelSample::Show(std::string prefix) const {
  return {*this, [prefix](const T& record) { Log("{}{}", prefix, ToJson(record)); }};
}

void QelSample::Awake() {
  QelCore::Instance().OnMaintain.AddListener(
      *this, [](const std::string& message) { Log("Main tain: {}", message); });
}

void QelSample::Start() { ConfigureAndLogIn(*this); }

void QelSample::Update() {
  if (WasTyped(engine::kEscapeKey)) QelEventProgress::UpdateScore(kEventId, score++);
  if (WasTyped(engine::kBackspaceKey)) ReadRankingEvents();
  if (WasTyped(engine::kEnterKey)) {
    ClaimFinishedEvents<QelEventProgress>();
    ClaimFinishedEvents<QelEventTimeline>();
  }
  if (WasTyped('S')) DurationWatcher::StartWatch(kWatch);
  if (WasTyped('E')) Log("Duration: {}", DurationWatcher::StopWatch(kWatch));
}

void QelSample::Sample() {
  ReadProperties();
  SendEvents();
  UseAppServices();
  UseMailBox();
  QelUser::GetInviteCount({*this, [](int count) { Log("Inivte Count: {}", count); }});
  UseLeaderboards();
}

engine::Routine QelSample::IEDelay() {
  co_await engine::Seconds(1);
  QelUser::SetUserProperties({Property(PropertyPreset::receiveData, "")});
}

void QelSample::ReadProperties() {
  using enum PropertyPreset;
  const auto show = [](const std::string& json) { Log("User Properties: {}", json); };
  const auto showName = [show](const std::string& json) {
    show(json);
    Log("name: {}", engine::FromJson<UserProperties>(json).name);
  };
  QelUser::GetProperties({name}, {*this, showName}, {});
  QelUser::GetProperties({name, avatar, email, lang, userType}, {*this, show}, {});
}

void QelSample::SendEvents() {
  const std::string level = "1_1_1";
  for (const auto status : {LevelTrackingStatus::start, LevelTrackingStatus::win}) {
    QelAnalytics::LevelLog(level, status, "", "", "");
    QelAnalytics::LevelLogForMiniGame("fishing", "1", status, "", "", "", level);
  }
  QelAnalytics::TaskQuestLog(level, "build_bridge", 1, TaskQuestStatus::start, "", "", "");
  QelAnalytics::ResourceLog(level, FlowType::earn, "coin", "chest", "wooden", 100, "", "", "");
  QelAnalytics::AdImpressionLog(level, AdPlatform::Applovin, "network", AdType::videoReward, 0.01,
                                "", "", "");
  QelAnalytics::AdsLog(level, AdType::videoReward, "shop", "", "", AdActionType::show, "");
  QelAnalytics::FunnelLog("tutorial", 1, "first_step", "", "", "");
  QelAnalytics::CounterLog({{"wood", 12}, {"rock", 3}}, "harvest", "", "", "", level);
}

void QelSample::UseAppServices() {
  QelTime::GetUTCTime({*this, [](engine::DateTime time) { Log("Time: {}", Format(time)); }}, {});
  ValidatorGiftCode::RedeemGiftCode(
      "test2", {*this, [](const std::string& gift) { Log("Gift code result: \n{}", gift); }},
      {*this, [](const std::string& error) { engine::LogException("gift code", error); }});
}

void QelSample::UseMailBox() {
  const auto showRewards = [](const std::optional<QelMailBox::MailNumnberInfo>& numbers) {
    if (numbers) Log("Mail Reward: {}", numbers->Reward);
  };
  const auto openAll = [this](const std::optional<QelMailBox::Mails>& mails) {
    for (const MailBoxItem& mail : mails.value_or(QelMailBox::Mails())) OpenMail(mail);
  };
  QelMailBox::ActivatedTriggerPoint(kTriggerPoint, Say("Active TriggerPoint level7 success"),
                                    Warn("Active TriggerPoint level7 false"));
  QelMailBox::GetMailCount({*this, [](std::int64_t count) { Log("Mail Count: {}", count); }}, {});
  QelMailBox::GetMailNumber({*this, showRewards}, {});
  QelMailBox::GetMails({*this, openAll}, LanguageCode::vi, {});
}

void QelSample::OpenMail(const MailBoxItem& mail) {
  Log("{}", ToJson(mail));
  QelMailBox::ReadMail(mail.id, Say("Read mail '" + mail.title + "' success"),
                       Warn("Read mail '" + mail.title + "' error"));
  if (mail.type == MailContentType::Input && !mail.used) {
    QelMailBox::SubmitInput(mail.id, "player@example.com", Say("Submit Email success"), {});
  }
}

void QelSample::UseLeaderboards() {
  QelLeaderboard::UpdateScore(kSampleScore, Say("Update Score Leaderboard Success"), {});
  QelLeaderboard::GetLeaderBoardGlobal(Show<LeaderboardInfo>("Global: "), {});
  QelLeaderboard::GetLeaderBoardInCountry(Show<LeaderboardInfo>("Country: "), {});
  const auto useFirst = [this](const std::vector<QelLeaderboadSeason::EventData>& seasons) {
    if (seasons.empty()) return;
    Log("Event Leaderboard Season: {}", ToJson(seasons.front()));
    UseSeason(seasons.front().id);
  };
  QelLeaderboadSeason::GetActiveEventsData({*this, useFirst}, {});
}

void QelSample::UseSeason(const std::string& id) {
  QelLeaderboadSeason::UpdateScore(id, kSampleScore, Say("Update Score Leaderboard Season Success"),
                                   {});
  QelLeaderboadSeason::GetLeaderBoard(id, Show<LeaderboardInfo>("Season: "), {});
}

void QelSample::ReadRankingEvents() {
  QelEventProgress::GetEventData(kTriggerPoint,
                                 Show<QelEventProgress::EventData>("Event Progress "), {});
  const auto joinAll = [this](const std::vector<QelEventTimeline::EventData>& events) {
    for (const QelEventTimeline::EventData& event : events) {
      Log("{}", ToJson(event));
      QelEventTimeline::UpdateScoreAndGetLeaderBoard(event.id, kTimelineScore,
                                                     Show<std::vector<UserData>>(""), {});
    }
  };
  QelEventTimeline::GetActiveEventsData(kRatingPoint, {*this, joinAll}, {});
}

/// The second claim shows that a reward is paid only once.
template <class Events>
void QelSample::ClaimFinishedEvents() {
  const auto claimAll = [this](const std::vector<typename Events::EventFinishedData>& events) {
    for (const auto& event : events) {
      Log("{}", ToJson(event));
      const auto claim = [this, id = event.id] {
        Events::ClaimReward(id, Say("Claim reward succeeded"), Warn("Claim reward failed"));
      };
      claim();
      engine::DelayedCall(*this, kSecondClaimDelay, claim);
    }
  };
  Events::GetFinishEvents({*this, claimAll}, {});
}

}  // namespace service_sdk
