#include "service_sdk/samples/sample_scenes.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "service_sdk/client/qel_core.h"
#include "service_sdk/samples/ad_templates.h"
#include "service_sdk/samples/leaderboard_controller.h"
#include "service_sdk/samples/main_sample_controller.h"
#include "service_sdk/samples/qel_sample.h"
#include "service_sdk/samples/sample_widgets.h"
#include "service_sdk/samples/small_samples.h"
#include "service_sdk/samples/test_ads_controller.h"

namespace service_sdk {
namespace {

using namespace engine;
using namespace widgets;

/// A page with a button that leads back to the hub.
SceneObject& AddSubPage(SceneObject& scene, std::string title) {
  SceneObject& window = AddPage(scene, std::move(title));
  SceneObject& back =
      AddImage(window, "Back", Placement::At(anchor::kTopRight, {-40, -10}, {124, 124}), "Ui/close")
          .Object();
  back.Add<BackController>().btnBack = back.Add<Button>();
  return window;
}

Label& AddTextRow(SceneObject& window, std::string name, float top, float height,
                  std::string_view icon, std::string text) {
  return AddLabel(AddIconRow(window, std::move(name), top, height, icon), "Text",
                  Placement::Stretched(), std::move(text));
}

void AddDeviceRow(SceneObject& window, MainGameUI& ui) {
  SceneObject& row = AddIconRow(window, "Device", 420, 330, "Ui/icon_info");
  TextStyle style = kBody;
  style.wraps = false;
  float top = 0;
  for (Ref<Label>* line :
       {&ui.txtDeviceId, &ui.txtOS, &ui.txtVersion, &ui.txtPackageName, &ui.txtSdkVersion}) {
    *line = AddLabel(row, "Line", Placement::AlongTop(56, {.top = top}), "", style);
    top += 56;
  }
}

void BuildHub(SceneObject& scene) {
  SceneObject& window = AddPage(scene, "Backend SDK");
  MainGameUI& ui = scene.Add<MainSampleController>().gameUI;
  ui.txtLoginStatus = AddTextRow(window, "Login", 110, 135, "Ui/icon_worker", "Logging in…");
  ui.txtUpdateMessage =
      AddTextRow(window, "Update", 265, 135, "Ui/icon_upgrade", "Asking for updates…");
  AddDeviceRow(window, ui);
  ui.txtCustomData =
      AddTextRow(window, "CustomData", 770, 220, "Ui/icon_bag", "No custom data yet");
  ui.btnAdsInhouse = AddButton(window, "Ads", Strip(1025, kButtonHeight), "Ui/button_green",
                               "Ui/icon_advert", "In-house adverts");
  ui.btnLeaderboard = AddButton(window, "Leaderboard", Strip(1185, kButtonHeight), "Ui/button_gold",
                                "Ui/icon_quest", "Leaderboard");
  AddButton(window, "Tour", Strip(1345, kButtonHeight), "Ui/button_blue", "Ui/icon_map",
            "Tour of the API")
      .onClick.AddListener(scene, [] { Scenes::LoadAlone(kApiTourScene); });
}

void BuildAds(SceneObject& scene) {
  scene.Instantiate("Router", BuildAdRouter);
  SceneObject& window = AddSubPage(scene, "In-house adverts");
  auto& controller = scene.Add<TestAdsController>();

  Label& time = AddTextRow(window, "Time", 110, 135, "Ui/icon_clock", "Seconds played");
  TextStyle number = kOutlined;
  number.alignment = anchor::kRight;
  controller.textTime =
      AddLabel(time.Object(), "Seconds", Placement::Stretched({.right = 12}), "", number);

  SceneObject& icon = AddIconRow(window, "Icon", 265, 250, "Ui/icon_gift");
  AddLabel(icon, "Text", Placement::Stretched({.right = 230}),
           "An icon advert appears here after ten seconds.");
  const Placement slot = Placement::Docked(anchor::kRight, {0, 0}, {200, 200});
  AddImage(icon, "Slot", slot, "Ui/slot");
  AddIconView(icon, slot);

  AddButton(window, "Interstitial", Strip(550, kButtonHeight), "Ui/button_blue", "Ui/icon_map",
            "Show an image")
      .onClick.AddListener(controller, [&controller] { controller.ShowInterstitial(); });
  AddButton(window, "Rewarded", Strip(710, kButtonHeight), "Ui/button_green", "Ui/icon_advert",
            "Show a rewarded video")
      .onClick.AddListener(controller, [&controller] { controller.ShowVideoAds(); });
  AddConsole(window, 880);
}

/// The rows are one text, so the places beside them are laid out by the height of its lines.
Label& AddRanks(SceneObject& window) {
  constexpr int kPlaces = 14;
  constexpr float kTop = 120;
  constexpr float kLine = 72;
  constexpr float kLineHeight = 1.2f;
  constexpr std::array kMedals{Color::Hex(0xffd447), Color::Hex(0xd5dbe8), Color::Hex(0xf2a122),
                               Color::Hex(0x8cc0f5)};
  for (int place = 0; place < kPlaces; ++place) {
    Image& row = AddImage(window, "Row", Strip(kTop + kLine * place + 3, kLine - 6), "Ui/rounded");
    row.color = Color::Hex(0xfbe7bd);
    Image& badge =
        AddImage(row.Object(), "Place", Placement::Docked(anchor::kLeft, {0, 0}, {110, kLine - 6}),
                 "Ui/rounded");
    badge.color = kMedals[std::min<std::size_t>(place, kMedals.size() - 1)];
    AddLabel(badge.Object(), "Number", Placement::Stretched(), std::to_string(place + 1),
             kOutlined);
  }
  SceneObject& list = AddRect(window, "List", Strip(kTop, kLine * kPlaces));
  list.Add<Mask>();
  const TextStyle style{.size = kLine / kLineHeight,
                        .color = kInk,
                        .alignment = anchor::kTopLeft,
                        .wraps = false,
                        .shrinksToFit = false,
                        .isRich = false};
  return AddLabel(list, "Rows", Placement::Stretched({.left = 140}), "", style);
}

void BuildLeaderboard(SceneObject& scene) {
  SceneObject& window = AddSubPage(scene, "Leaderboard");
  auto& controller = scene.Add<LeaderboardController>();
  controller.txtLeaderboard = AddRanks(window);
  controller.inputScore = AddTextField(window, "Score", Strip(1170, kButtonHeight), "Your score");
  controller.btnUpdateScore = AddButton(window, "Send", HalfStrip(1345, kButtonHeight, true),
                                        "Ui/button_green", "Ui/icon_upgrade", "Send");
  controller.btnReload = AddButton(window, "Reload", HalfStrip(1345, kButtonHeight, false),
                                   "Ui/button_blue", "Ui/icon_refresh", "Reload");
}

void BuildTour(SceneObject& scene) {
  SceneObject& window = AddSubPage(scene, "Tour of the API");
  AddConsole(window, 690);
  scene.Add<Test>();
  scene.Add<QelDurationSample>();
  auto& sample = scene.Add<QelSample>();
  auto& batch = scene.Add<TestEventBatch>();

  AddButton(window, "Sample", Strip(110, kButtonHeight), "Ui/button_green", "Ui/icon_map",
            "Call every service")
      .onClick.AddListener(sample, [&sample] { sample.Sample(); });
  AddButton(window, "Login", HalfStrip(270, kButtonHeight, true), "Ui/button_blue", "",
            "Log in again")
      .onClick.AddListener(batch, [&batch] { batch.Login(); });
  AddButton(window, "Event", HalfStrip(270, kButtonHeight, false), "Ui/button_blue", "",
            "Log an event")
      .onClick.AddListener(batch, [&batch] { batch.SendEvent(); });
  AddTextRow(window, "Keys", 435, 230, "Ui/icon_info",
             "S, C, E: start, check, end a task\nEscape: send a score\nBackspace: read ranking "
             "events\nReturn: claim their rewards");
}

}  // namespace

void DefineSampleScenes(const BackendSettings& settings) {
  Scenes::Define(kMainSampleScene, [settings](SceneObject& scene) {
    scene.AddChild("QelObject").Add<QelCore>(settings);
    BuildHub(scene);
  });
  Scenes::Define(kSampleAdsScene, BuildAds);
  Scenes::Define(kLeaderBoardScene, BuildLeaderboard);
  Scenes::Define(kApiTourScene, BuildTour);
}

}  // namespace service_sdk
