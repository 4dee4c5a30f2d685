#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}  // namespace engine

namespace service_sdk {

/// Whether `key` was typed in this frame, in either case.
bool WasTyped(char key);

/// Fetches the remote settings, takes their environment and starts the login.
void ConfigureAndLogIn(const engine::Referable& owner);

/// Leads back to the hub.
class BackController : public engine::Component {
 public:
  engine::Ref<engine::Button> btnBack;

 private:
  void Start() override;
};

/// Times a task: S starts it, C finds it ready and E ends it.
class QelDurationSample : public engine::Component {
 private:
  void Awake() override;
  void Start() override { StartRoutine(WaitForLogin()); }
  void Update() override;
  void OnApplicationPause(bool isPaused) override;
  engine::Routine WaitForLogin();

  std::string currentLevel = "1";
  std::array<std::string, 3> taskNames{"quest_1", "quest_2", "quest_3"};
};

/// Logs what the engine knows of the device.
class Test : public engine::Component {
 private:
  void Start() override;
};

/// Fills a batch one event at a time.
class TestEventBatch : public engine::Component {
 public:
  void Login() { ConfigureAndLogIn(*this); }
  void SendEvent();
};

/// A record such as an application might keep in a user's custom data.
struct CustomObject {
  std::string address;
  int age = 0;
  engine::DateTime birthDay;
  bool isMale = false;
  std::int64_t updateTime = 0;
  std::vector<int> progress;

  void Describe(engine::Fields& field);
};

}  // namespace service_sdk
