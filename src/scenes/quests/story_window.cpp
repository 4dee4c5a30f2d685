/*
 * Turns the stories of a JSON book into dialogue windows. StoryWindow looks a story up by name and
 * returns a panel template; its builder later fills the panel's object with a StoryCanvas, a
 * backdrop that takes taps, a masked column of lines, a prompt and a skip button. A line becomes a
 * StoryItem with two groups, pictures and speech, which both start transparent. The canvas
 * receives the items in story order, and the backdrop and the skip button pass their clicks on to
 * it.
 */
#include "scenes/quests/story_window.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "quests/story/story_canvas.h"
#include "scenes/theme/ornaments.h"

namespace game {
namespace {

constexpr Color kBackdrop = theme::kShade.WithAlpha(0.93f);
constexpr Vec2 kViewSize{1000, 1400};
constexpr Vec2 kPictureSize{990, 660};
/// Room for the speaker's name and, clear below it, three lines of speech.
constexpr float kSpeechHeight = 222;
constexpr float kPortraitSize = 180;
constexpr Vec2 kSkipSize{250, 120};

/// The hero speaks from the right and everybody else from the left.
bool SpeaksFromRight(const StoryLine& line) { return line.speaker == "hero"; }

/// In the gap under the line's rectangle.
Placement Underneath() {
  // Hangs by its top edge from the bottom of the line. The offset cancels the speech height, so
  // the lower edge ends at 4 - kLineGap, 4 units short of the next line. With a gap of 250 the box
  // would span from -24 to -246.
  return {anchor::kBottomLeft,
          anchor::kBottomRight,
          anchor::kTop,
          {0, kSpeechHeight - StoryCanvas::kLineGap + 4},
          {0, kSpeechHeight}};
}

// The portrait goes into the group of pictures and so shares their alpha, not that of the speech.
// Its row repeats the speech's placement to line the two up.
void AddPortrait(SceneObject& pictures, const StoryLine& line) {
  const Vec2 side = SpeaksFromRight(line) ? anchor::kRight : anchor::kLeft;
  const Placement place = Placement::Docked(side, {0, 0}, Vec2(kPortraitSize));
  SceneObject& row = AddRect(pictures, "speaker", Underneath());
  SceneObject& slot = AddImage(row, "slot", place, "Ui/slot").Object();
  AddIcon(slot, "portrait", Placement::Stretched(Margins::All(7)), line.Portrait());
}

void AddSpeech(SceneObject& row, const StoryLine& line) {
  const TextStyle speech = theme::Sized(theme::kBody, 38);
  // The narrator has neither portrait nor name, so the text takes the whole width.
  if (line.speaker.empty()) {
    SceneObject& paper = AddImage(row, "paper", Placement::Stretched(), "Ui/row").Object();
    AddLabel(paper, "text", Placement::Stretched({36, 14, 36, 14}), speech, line.term);
    return;
  }
  // Only the speaker's side is inset, by 180 + 14 = 194 units: the portrait and a gap of 14.
  Margins beside;
  (SpeaksFromRight(line) ? beside.right : beside.left) = kPortraitSize + 14;
  SceneObject& card = AddImage(row, "card", Placement::Stretched(beside), "Ui/card").Object();
  AddLabel(card, "name", Placement::AlongTop(44, {32, 14, 32, 0}),
           theme::Aligned(theme::Tinted(theme::kNote, theme::kRed), anchor::kLeft),
           line.SpeakerTerm());
  AddLabel(card, "text", Placement::Stretched({32, 68, 26, 18}),
           theme::Aligned(speech, anchor::kLeft), line.term);
}

StoryItem& AddLine(SceneObject& content, const StoryLine& line, float top) {
  // A line without a picture has no height of its own, and its speech then hangs from the line's
  // top.
  const float height = line.picture.empty() ? 0 : kPictureSize.y;
  SceneObject& object = AddRect(content, "line", Placement::AlongTop(height, {.top = top}));
  auto& item = object.Add<StoryItem>();
  item.audioName = line.audioName;

  SceneObject& pictures = AddRect(object, "pictures");
  if (height > 0) AddImage(pictures, "picture", Placement::Centred(kPictureSize), line.picture);
  if (!line.speaker.empty()) AddPortrait(pictures, line);
  pictures.alpha = 0;
  item.canvasGroupImg = pictures;

  SceneObject& speech = AddRect(object, "speech", Underneath());
  AddSpeech(speech, line);
  speech.alpha = 0;
  item.canvasGroupTxt = speech;
  return item;
}

void AddLines(StoryCanvas& canvas, const std::vector<StoryLine>& lines) {
  SceneObject& view = AddRect(canvas.Object(), "view", Placement::Centred(kViewSize));
  // Cuts off the lines that reach past the view, which is at most 1400 units high.
  view.Add<Mask>();
  canvas.scrollview = RectTransform::Of(view);
  canvas.content = AddRect(view, "content", Placement::AlongTop(0));

  float top = 0;
  for (const StoryLine& line : lines) {
    StoryItem& item = AddLine(*canvas.content, line, top);
    // Has to come before the item is added: the list is empty for the first line alone, so that
    // one starts active and the rest inactive.
    item.Object().SetActive(canvas.scriptObjs.empty());
    canvas.scriptObjs.emplace_back(item);
    // A line with a picture takes 660 units and the gap, one without only the gap, in which its
    // speech lies.
    top += RectTransform::Of(item.Object()).Size().y + StoryCanvas::kLineGap;
  }
  // A short story lies in the middle of the screen.
  canvas.scrollview->SetHeight(std::min(kViewSize.y, top + StoryCanvas::kBottomMargin));
}

void BuildStory(SceneObject& object, const std::vector<StoryLine>& lines) {
  auto& canvas = object.Add<StoryCanvas>();
  SceneObject& page = AddRect(object, "story_page");
  // Added before the lines and the skip button, so that it lies behind them.
  page.Add<Image>(kBackdrop);
  OnClick(page.Add<Button>(), canvas, &StoryCanvas::OnTouchScreen);
  AddLines(canvas, lines);

  const Placement footer = Placement::At(anchor::kBottom, {0, 190}, {800, 70});
  MakePulse(AddLabel(object, "prompt", footer, theme::kInked, "story_tap").Object());
  const Placement corner = Placement::Docked(anchor::kTopRight, {-40, -100}, kSkipSize);
  Button& skip = AddButton(object, "story_skip", corner, ButtonColor::Blue, "story_skip");
  OnClick(skip, canvas, &StoryCanvas::BtnSkip);
}

}  // namespace

void StoryLine::Describe(Fields& field) {
  field.Required("term", term);
  field("speaker", speaker);
  field("picture", picture);
  field("audioName", audioName);
}

void StoryBook::Describe(Fields& field) {
  field.Required("stories", stories);
  // Refuses an empty story while the book is read, and names it in the message.
  for (const auto& [name, lines] : stories) field.Check(!lines.empty(), name + " has no lines");
}

PanelTemplate StoryWindow(const std::string& story) {
  const auto& stories = Content<StoryBook>().stories;
  const auto found = stories.find(story);
  // An unknown name fails when the template is asked for, not when the window opens.
  if (found == stories.end()) {
    throw std::runtime_error(fmt::format("{} has no story {}", StoryBook::kAddress, story));
  }
  // The builder keeps a reference to the lines, not a copy, so the book must stay loaded and
  // unchanged for as long as the template may be used.
  return {"Story_" + story,
          [&lines = found->second](SceneObject& object) { BuildStory(object, lines); }};
}

}  // namespace game
