/*
 * Builds the scene objects for adverts in code: the router with its controllers, two full-screen
 * views and an icon view. Each view builder adds the view component first, then creates the
 * widgets, connects their clicks to the view and hands it references to them. The full-screen
 * views share one helper for canvas, countdown and close button, and differ in what shows the
 * creative and what can be clicked.
 */
#include "service_sdk/samples/ad_templates.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "service_sdk/ads/qel_ad_manager.h"
#include "service_sdk/ads/qel_ads_event_controller.h"
#include "service_sdk/samples/sample_widgets.h"
#include "service_sdk/samples/test_ads_controller.h"

namespace service_sdk {
namespace {

using namespace engine;
using namespace widgets;

// Shared by both full-screen views, so interstitials and videos get the same canvas order.
constexpr int kAdvertOrder = 100;

/// Adds what both views have, and returns the image that is to show the creative.
Image& AddFullScreenView(FullScreenAdView& view) {
  SceneObject& canvas = AddScreenCanvas(view.Object(), "Canvas", kAdvertOrder);
  // The backdrop takes part in hit tests, so touches beside the creative land on it.
  AddRect(canvas, "Backdrop").Add<Image>(kInk).raycastTarget = true;
  Image& picture = AddRect(canvas, "Creative").Add<Image>();
  picture.mode = ImageMode::KeepAspect;

  // The countdown and the close button use this same placement and so lie on top of each other.
  const Placement corner = Placement::At(anchor::kTopRight, {-100, -100}, {128, 128});
  Image& circle = AddImage(canvas, "CountDown", corner, "Ui/circle");
  circle.fillMethod = FillMethod::Radial;
  circle.color = Color::Hex(0xffd447);
  // Ring and seconds are children of the circle and stretch with it, so moving or resizing the
  // circle keeps the three together.
  AddImage(circle.Object(), "Ring", Placement::Stretched(), "Ui/ring").color = kInk;
  view.countDownCircle = circle;
  view.countDownText = AddLabel(circle.Object(), "Seconds", Placement::Stretched(), "", kOutlined);

  SceneObject& close = AddImage(canvas, "Close", corner, "Ui/close").Object();
  close.Add<Button>().onClick.AddListener(view, [&view] { view.OnClickClose(); });
  view.closeBtn = close;
  return picture;
}

}  // namespace

void BuildAdRouter(SceneObject& object) {
  auto& inHouse = object.AddChild("InHouse").Add<AdInhouseController>();
  // The templates receive builder functions, not finished views, so nothing of a view exists yet.
  // Portrait and landscape share a builder because the layout rests on anchors and a creative that
  // keeps its aspect.
  inHouse.verticalVideoAdsTemplate = {BuildVideoView};
  inHouse.landscapeVideoAdsTemplate = {BuildVideoView};
  inHouse.verticalInterstitialAdsTemplate = {BuildInterstitialView};
  inHouse.landscapeInterstitialAdsTemplate = {BuildInterstitialView};
  inHouse.Object().Add<QelAdsEventController>();
  SceneObject& outHouse = object.AddChild("OutHouse");
  outHouse.Add<SampleIronSourceAdsController>();
  outHouse.Add<SampleMAXAdsController>();
  // The router comes last because it needs a reference to the in-house controller made above.
  object.Add<CustomAdsController>().adInhouseController = inHouse;
}

void BuildInterstitialView(SceneObject& object) {
  auto& view = object.Add<QelInterstitialAds>();
  Image& picture = AddFullScreenView(view);
  // The whole creative is the click target here, while a video has a separate install button.
  picture.Object().Add<Button>().onClick.AddListener(view, [&view] { view.OnClickAds(); });
  view.adsImage = picture;
}

void BuildVideoView(SceneObject& object) {
  auto& view = object.Add<QelVideoAds>();
  Image& picture = AddFullScreenView(view);
  // The player switches it on with its first picture.
  picture.SetEnabled(false);
  view.videoPlayer = object.Add<VideoPlayer>(picture);

  // The button is added to the picture's parent, the canvas, so its place above the bottom edge
  // does not depend on the picture.
  Button& install = AddButton(*picture.Object().Parent(), "Install",
                              Placement::At(anchor::kBottom, {0, 220}, {520, 160}),
                              "Ui/button_green", "", "Install");
  install.onClick.AddListener(view, [&view] { view.OnClickAds(); });
  // Starts hidden; the view gets the object itself through installBtn, to be able to switch it on.
  install.Object().SetActive(false);
  view.installBtn = install.Object();
}

// Needs no canvas of its own, as it sits within the parent at the place the caller gives. The
// click listener is on the background, which also covers the margin of 14 around the picture.
void AddIconView(SceneObject& parent, const Placement& placement) {
  SceneObject& object = AddRect(parent, "IconAd", placement);
  auto& view = object.Add<QelAdsIcon>();
  SceneObject& back =
      AddImage(object, "Background", Placement::Stretched(), "Ui/slot_selected").Object();
  back.Add<Button>().onClick.AddListener(view, [&view] { view.OnClickAds(); });
  view.iconBackground = back;
  view.adsImage = AddRect(back, "Picture", Placement::Stretched(Margins::All(14))).Add<Image>();
}

}  // namespace service_sdk
