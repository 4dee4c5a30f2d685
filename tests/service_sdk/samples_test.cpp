/*
 * Plays the sample scenes as a user would, with a development backend running in the same process.
 * SetUp points the scenes at that backend, loads the main scene and lets its first requests
 * finish. The tests then find objects by path, tap and type, and judge the result by label texts,
 * pictures and log lines. Tap and Type settle afterwards, so a check that follows sees the handled
 * replies.
 */
#include "dev_backend/backend.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "service_sdk/ads/ad_views.h"
#include "service_sdk/samples/sample_scenes.h"
#include "service_sdk/sdk_test.h"

namespace service_sdk {
namespace {

using engine::Input;
using engine::Scenes;

/// The sample scenes against the development backend, driven by touches and keys.
class SamplesTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    BackendSettings settings;
    engine::ReadJson(engine::JsonNode::Parse(backend.SettingsJson())["backend"], settings);
    DefineSampleScenes(settings);
    Scenes::Load(kMainSampleScene);
    Settle();
    // From here on an API error that the client reports fails the running test, even if the scene
    // hides it. Errors during the first load come before the listener and are not counted.
    QelCore::Instance().OnApiError.AddListener(
        QelCore::Instance(), [](const std::string& url, auto, const std::string& message) {
          ADD_FAILURE() << url << ": " << message;
        });
  }

  static engine::SceneObject& Find(const std::string& path) {
    return Scenes::Active().Child("Page/Window/" + path);
  }
  static std::string TextOf(const std::string& path) {
    return Find(path).Get<engine::Label>().Text();
  }
  // The object is used only for the press, because the tap may load another scene. For the same
  // reason tests look objects up again instead of keeping them across a scene change.
  void Tap(engine::SceneObject& object) {
    Input::Press(object.Get<engine::RectTransform>().WorldRect().Centre());
    Input::Release();
    RunFrames(3);
    Settle();
  }
  void Type(std::string_view text) {
    Input::Type(text);
    Settle();
  }

  // Built with the fixture, before SetUp runs, since SetUp reads its settings.
  dev_backend::Backend backend{{.creativesFolder = engine::Assets::PathOf("creatives").value()}};
};

TEST_F(SamplesTest, TheHubLogsInAndTheLeaderboardTakesAScore) {
  EXPECT_EQ(TextOf("Login/Content/Text"), "Qel Logged");
  EXPECT_EQ(TextOf("Update/Content/Text"), "Not Force: Version 1.1 is out");
  EXPECT_THAT(TextOf("CustomData/Content/Text"), HasSubstr(R"("pet":"alpaca")"));

  Tap(Find("Leaderboard"));
  Tap(Find("Score"));
  // The text 9000a is no number, so sending it leaves the player's score at 0. The backspace below
  // removes the a, and the remaining 9000 is accepted.
  Type("9000a");
  Tap(Find("Send"));
  EXPECT_THAT(TextOf("List/Rows"), testing::EndsWith("Player 1 - 0\n"));
  Tap(Find("Score"));
  Type("\b");
  Tap(Find("Send"));
  EXPECT_THAT(TextOf("List/Rows"), StartsWith("Marigold - 9850\nPlayer 1 - 9000\n"));

  // Planted so that the check after the tap proves that going back removed the key, and not that
  // it never existed.
  engine::Preferences::SetString("QelTotalTimePlay", "{}");
  Tap(Find("Back"));
  EXPECT_FALSE(engine::Preferences::HasKey("QelTotalTimePlay"));
  EXPECT_EQ(TextOf("Login/Content/Text"), "Qel Logged");
}

TEST_F(SamplesTest, TheIconAppearsAndTheVideoPlaysToItsReward) {
  // The second visit finds the router of the first.
  Tap(Find("Ads"));
  Tap(Find("Back"));
  Tap(Find("Ads"));
  Play(10.5);
  engine::SceneObject& icon = Find("Icon/Content/IconAd/Background/Picture");
  ASSERT_TRUE(icon.IsActive());
  EXPECT_EQ(icon.Get<engine::Image>().picture->width, 192);

  Tap(Find("Rewarded"));
  engine::SceneObject& canvas = Scenes::Active().Child("InhouseAd/Canvas");
  const engine::Image& screen = canvas.Child("Creative").Get<engine::Image>();
  // This copy holds on to the opening picture, while screen is a reference and yields whatever
  // picture is shown after the 15.2 seconds.
  const auto first = screen.picture;
  Play(15.2);
  ASSERT_TRUE(first);
  // Red and blue exchanged in decoding would fail here.
  EXPECT_GT(first->At(5, 5).b, first->At(5, 5).r + 0.3f) << "the sky is blue";
  EXPECT_TRUE(screen.picture->pixels != first->pixels);
  EXPECT_TRUE(WasLogged("User nhan thuong"));
  Tap(canvas.Child("Close"));
  EXPECT_TRUE(WasLogged("Video Ad closed"));
}

TEST_F(SamplesTest, TheTourReachesEveryService) {
  Tap(Find("Tour"));
  Tap(Find("Sample"));
  Type("s\b\n");
  // The first keys must not cause this line. It is expected only after the second batch, next to
  // the successful claim.
  EXPECT_FALSE(WasLogged("Claim reward failed"));
  // These four simulated seconds are the 4s and the Duration: 4 in the lines below.
  Play(4);
  Type("ce\x1b");
  for (const char* line : {"name: Player 1", "Time: 2", "Gift code result: \ngem:50",
                           "Active TriggerPoint level7 success", "Mail Count: ", "Mail Reward: ",
                           "Read mail 'Welcome' success", "Submit Email success", "Inivte Count: 2",
                           "Update Score Leaderboard Season Success", "Event Progress {",
                           R"("score":250,"isSelf":true)", "Claim reward succeeded",
                           "Claim reward failed", "Done Quest: quest_1 - 4s", "Duration: 4"}) {
    EXPECT_TRUE(WasLogged(line)) << line;
  }
}

TEST_F(SamplesTest, TheDevelopmentBackendChecksTheToken) {
  const engine::HttpRequest request{.url = backend.Origin() + "/api/mail/count/all",
                                    .headers = {{"Authorization", "Bearer guess"}}};
  // Sent past the client, so that the refusal does not reach the error listener of SetUp.
  EXPECT_EQ(engine::BlockingHttp().Send(request).status, 401);
}

}  // namespace
}  // namespace service_sdk
