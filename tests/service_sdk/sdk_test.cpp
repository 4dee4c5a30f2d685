/*
 * Ties simulated time to real requests and sets up a client against the scripted server. Play
 * waits for the requests in flight before each frame, and Settle repeats that until things are
 * quiet. SetUp scripts the login reply and starts a client, but a test must call LogIn itself. The
 * Note functions make callbacks that append to heard.
 */
#include "service_sdk/sdk_test.h"

#include "engine/device/device.h"

namespace service_sdk {
namespace {

constexpr double kPatience = 120;

}  // namespace

void OnlineTest::Settle() {
  // A thread may finish within a frame, and leave its news for the next.
  for (int quietFrames = 0; quietFrames < 3; ++quietFrames) {
    // A busy frame counts as the first of three, because Play waits for its requests; two more
    // must then pass without a new one.
    if (engine::Http::RequestsInFlight() > 0) quietFrames = 0;
    Play(kFrame);
  }
}

void OnlineTest::Play(double seconds) {
  // Rounded, so that a quotient just below a whole number does not lose a frame.
  for (long left = std::lround(seconds / kFrame); left > 0; --left) {
    // A failed ASSERT leaves only Play; the calling test goes on.
    ASSERT_TRUE(engine::Http::WaitForRequests(kPatience));
    RunFrames();
  }
}

void SdkTest::SetUp() {
  EngineTest::SetUp();
  // 0x93 announces exactly the three entries of kLoginEntries, so a reply with more entries needs
  // another first byte.
  server.On(kLogin, {"\x93" + kLoginEntries});
  StartClient(Settings());
}

BackendSettings SdkTest::Settings() const {
  const std::string origin = server.Origin();
  // The spaces around app and the slash after main are deliberate input: requests are expected
  // with the bare app and a single slash.
  return {" app ",          origin + "/config", origin + "/main/", origin + "/sso",
          origin + "/game", origin + "/ads",    origin + "/dev"};
}

QelCore& SdkTest::StartClient(const BackendSettings& settings) {
  if (QelCoreBase* previous = QelCoreBase::GetInstance()) {
    // The old client must be gone before the new one is added, and the frame lets the destruction
    // take effect.
    previous->Object().Destroy();
    RunFrames();
  }
  // Set before the client exists, since requests carry these values, such as version 1.0 in the
  // update request.
  engine::Device::Info() = {.uniqueId = "dev",
                            .name = "pc",
                            .model = "m",
                            .type = "Desktop",
                            .operatingSystem = "Linux 6",
                            .operatingSystemFamily = "Linux",
                            .processorType = "cpu",
                            .processorCount = 8,
                            .memoryMegabytes = 4096,
                            .appVersion = "1.0",
                            .packageId = "org.x"};
  Spawn([&](engine::SceneObject& object) { object.Add<QelCore>(settings); });
  RunFrames();
  return Client();
}

void SdkTest::LogIn() {
  Client().Init();
  Settle();
  ASSERT_TRUE(Client().IsLoggedIn());
  server.Forget();
}

engine::Callback<> SdkTest::Note(std::string word) {
  return {owner, [this, word] { heard.push_back(word); }};
}

ErrorCallback SdkTest::NoteError() {
  return {owner, [this](std::int64_t status, const std::string& message) {
            heard.push_back(fmt::format("{}: {}", status, message));
          }};
}

engine::Callback<const std::string&> SdkTest::NoteText(std::string prefix) {
  return {owner, [this, prefix](const std::string& text) { heard.push_back(prefix + text); }};
}

}  // namespace service_sdk
