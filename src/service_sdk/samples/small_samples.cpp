#include "service_sdk/samples/small_samples.h"

#include <algorithm>
#include <cctype>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "service_sdk/analytics/qel_analytics.h"
#include "service_sdk/client/qel_core.h"
#include "service_sdk/samples/sample_scenes.h"
#include "service_sdk/timers/timers.h"

namespace service_sdk {

bool WasTyped(char key) {
  return std::ranges::any_of(engine::Input::TypedText(),
                             [key](unsigned char typed) { return std::toupper(typed) == key; });
}

void ConfigureAndLogIn(const engine::Referable& owner) {
  const auto onConfig = [](const ConfigResponse& config) {
    QelCore::Instance().SetEnvironment(config.environment);
    QelCore::Instance().Init();
  };
  QelCore::Instance().GetConfig({owner, onConfig});
}

void BackController::Start() {
  btnBack->onClick.AddListener(*this, [] { engine::Scenes::LoadAlone(kMainSampleScene); });
}

void QelDurationSample::Awake() { engine::Log("{}", engine::DataFolder::Path()); }

/// What needs the backend would follow the wait.
engine::Routine QelDurationSample::WaitForLogin() {
  co_await engine::Until([] { return QelCore::Instance().IsLoggedIn(); });
}

void QelDurationSample::OnApplicationPause(bool isPaused) { engine::Log("Paused: {}", isPaused); }

void QelDurationSample::Update() {
  const std::string& task = taskNames.front();
  const auto report = [&](TaskQuestStatus status) {
    QelAnalytics::TaskQuestLog(currentLevel, task, 1, status, "", "", "");
    if (status == TaskQuestStatus::start) return engine::Log("Start Quest: {}", task);
    engine::Log("Done Quest: {} - {}s", task, QelTaskQuestDuration::GetTaskDuration(task));
  };
  if (WasTyped('S')) report(TaskQuestStatus::start);
  if (WasTyped('C')) report(TaskQuestStatus::candone);
  if (WasTyped('E')) report(TaskQuestStatus::done);
}

void Test::Start() {
  const engine::DeviceInfo& device = engine::Device::Info();
  engine::Log("deviceName: {}", device.name);
  engine::Log("deviceModel: {}", device.model);
  engine::Log("deviceType: {}", device.type);
  engine::Log("deviceUniqueIdentifier: {}", device.uniqueId);
  engine::Log("operatingSystem: {}", device.operatingSystem);
  engine::Log("operatingSystemFamily: {}", device.operatingSystemFamily);
  engine::Log("processorType: {}", device.processorType);
  engine::Log("processorCount: {}", device.processorCount);
  engine::Log("systemMemorySize: {}", device.memoryMegabytes);
}

void TestEventBatch::SendEvent() {
  QelAnalytics::LevelLog("1_1_1", LevelTrackingStatus::start, "", "", "");
}

void CustomObject::Describe(engine::Fields& field) {
  field("address", address);
  field("age", age);
  field("birthDay", birthDay.seconds);
  field("isMale", isMale);
  field("updateTime", updateTime);
  field("progress", progress);
}

}  // namespace service_sdk
