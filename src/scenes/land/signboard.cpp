/*
 * Builds the two boards of a plot's sign as children of its LandGroup: a wooden post with a
 * padlock, and a price board with two faces that lean opposite ways. AddSignboard hands the price
 * board to the group through requireContainerFlip and ties the post to the group's events. Both
 * start inactive, so a group whose events have not fired shows neither. The rows of a price are
 * not built here: each face keeps BuildRow as the template for them.
 */
#include "scenes/land/signboard.h"

#include "core/ui/ui_effects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"
#include "world/land/land_group.h"
#include "world/land/require_container_flip.h"

namespace game {
namespace {

constexpr const char* kBoardSprite = "Nature/sign_board";
/// Where on the post a board begins.
constexpr Vec2 kBoardFoot{0, 0.8f};
constexpr Vec2 kPadlockBoardSize{130, 110};
constexpr Vec2 kRowSize{190, 66};
constexpr Margins kBoardMargins{24, 22, 24, 28};
/// The degrees by which the two faces lean, one to each side.
constexpr float kLean = 2;

void BuildRow(SceneObject& object) {
  RectTransform::Of(object).Place(Placement::Centred(kRowSize));
  auto& row = object.Add<ItemRequireFlip>();
  row.image = AddIcon(object, "icon", Placement::Docked(anchor::kLeft, {0, 0}, {60, 60}));
  // The icon takes the first 60 units and the text starts at 68, which leaves a gap of 8 and 122
  // of the row's 190 for the amount.
  row.txt = AddLabel(object, "amount", Placement::Stretched({68, 0, 0, 0}),
                     theme::Aligned(theme::Sized(theme::kInked, 44), anchor::kLeft));
}

RequireContainer& AddFace(SceneObject& canvas, std::string name, float lean) {
  // Room for one row within the margins: 190 + 24 + 24 = 238 wide and 66 + 22 + 28 = 116 high.
  // With more rows, fitsContent lets the layout set the height.
  const Vec2 size = kRowSize + kBoardMargins.Total();
  const Placement placement = Placement::Docked(anchor::kBottom, {0, 0}, size);
  SceneObject& face = AddImage(canvas, std::move(name), placement, kBoardSprite).Object();
  face.SetRotation(lean);
  auto& layout = face.Add<RowLayout>(Axis::Vertical);
  layout.padding = kBoardMargins;
  layout.fitsContent = true;
  auto& rows = face.Add<RequireContainer>();
  rows.itemRequireTemplate = BuildRow;
  return rows;
}

RequireContainerFlip& AddPriceBoard(SceneObject& parent, Vec2 offset) {
  SceneObject& object = parent.AddChild("price", offset);
  object.SetActive(false);
  object.Add<TweenScaleAppear>();
  SceneObject& canvas = AddWorldCanvas(object, "canvas", {0, 0}, {0, 0});
  auto& board = object.Add<RequireContainerFlip>();
  board.normal = AddFace(canvas, "normal", -kLean);
  board.flip = AddFace(canvas, "flip", kLean);
  // Both faces have to be assigned before the board is told which one to use.
  board.ChangeFlip(false);
  return board;
}

SceneObject& AddPost(SceneObject& parent, Vec2 offset) {
  SceneObject& post = parent.AddChild("post", offset);
  post.Add<SortingGroup>();
  AddSprite(post, "pole", "Nature/sign_post");
  SceneObject& canvas = AddWorldCanvas(post, "canvas", kBoardFoot, {0, 0}, Layer::Standing);
  const Placement placement = Placement::Docked(anchor::kBottom, {0, 4}, kPadlockBoardSize);
  SceneObject& board = AddImage(canvas, "board", placement, kBoardSprite).Object();
  AddIcon(board, "padlock", Placement::Centred({68, 68}, {0, 3}), "Ui/lock");
  return post;
}

}  // namespace

void AddSignboard(LandGroup& group, Vec2 offset) {
  // The price board hangs at the same height as the padlock board, whose canvas stands at
  // kBoardFoot within the post.
  group.requireContainerFlip = AddPriceBoard(group.Object(), offset + kBoardFoot);
  SceneObject& post = AddPost(group.Object(), offset);
  post.SetActive(false);
  // The capture refers to the scene object itself and not to the local name, so it stays valid
  // after this function returns.
  group.onSetupLocked.AddListener(post, [&post] { post.SetActive(true); });
  group.onUnlock.AddListener(post, [&post] { post.SetActive(false); });
}

}  // namespace game
