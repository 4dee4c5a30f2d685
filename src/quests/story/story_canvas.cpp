/*
 * Plays a dialogue tap by tap. A tap finishes the fades still running and switches on the next
 * line, whose OnEnable starts its sound and fade, and then the content scrolls to fit. Once the
 * last line has faded in, the next tap leads to DoneScript, as the skip button does at any time;
 * from then on canTouch_ shuts out both.
 */
#include "quests/story/story_canvas.h"

#include "ads/firebase_service_controller.h"
#include "core/audio/audio_manager.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/ui/rect_transform.h"
#include "quests/quest_controller.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kScrollSeconds = 0.25f;
constexpr const char* kAppearSound = "StoryAppear";

}  // namespace

void StoryItem::OnEnable() {
  if (!audioName.empty()) PlaySound(audioName);
  ShowConvo();
}

void StoryItem::ShowConvo() {
  // A line switched on again starts over rather than running two sequences at once. The fades
  // follow each other, so IsRunning holds for 0.5 + 0.5 = 1 second.
  convoSeq_.Kill();
  convoSeq_ = Sequence(*this);
  convoSeq_.Append(TweenFade(*canvasGroupImg, 1, kFadeSeconds))
      .Append(TweenFade(*canvasGroupTxt, 1, kFadeSeconds));
}

void StoryItem::SkipConvo() {
  if (!IsRunning()) return;
  convoSeq_.Kill();
  canvasGroupImg->alpha = 1;
  canvasGroupTxt->alpha = 1;
}

void StoryCanvas::OnEnable() { PlaySound(kAppearSound); }

void StoryCanvas::OnTouchScreen() {
  if (!canTouch_) return;
  PlaySound(kAppearSound);
  const StoryItem& last = *scriptObjs.back();
  if (last.Object().IsActiveSelf() && !last.IsRunning()) {
    DoneScript();
    return;
  }
  // While the last line is still fading, nothing is left to switch on, so the tap only completes
  // that fade and the next one ends the dialogue.
  for (const Ref<StoryItem>& line : scriptObjs) {
    line->SkipConvo();
    if (line->Object().IsActiveSelf()) continue;
    line->Object().SetActive(true);
    MoveContent();
    return;
  }
}

void StoryCanvas::MoveContent() {
  const float excess = CaculateSize() - scrollview->Size().y;
  // With rectangles 300, 0 and 300 high in a view of 800, the size is 1310 and the excess 510.
  // ScrollPast gives 530 and PageTop 760, so the third line's picture comes to the top.
  const float scroll = std::max(excess > 0 ? ScrollPast(excess) : 0, PageTop());
  if (scroll <= 0) return;
  KillTweens(*content);
  TweenLocalMove(*content, {content->LocalPosition().x, scroll}, kScrollSeconds);
}

float StoryCanvas::PageTop() const {
  float top = 0;
  float page = 0;
  for (const Ref<StoryItem>& line : scriptObjs) {
    if (!line->Object().IsActiveSelf()) continue;
    const float picture = RectTransform::Of(line->Object()).Size().y;
    if (picture > 0) page = top;
    top += picture + kLineGap;
  }
  return page;
}

float StoryCanvas::ScrollPast(float excess) const {
  float top = 0;
  for (const Ref<StoryItem>& line : scriptObjs) {
    if (!line->Object().IsActiveSelf()) continue;
    const float picture = RectTransform::Of(line->Object()).Size().y;
    // The line's picture, and under it what is said.
    for (const float edge : {top, top + picture}) {
      if (edge >= excess) return edge;
    }
    top += picture + kLineGap;
  }
  // Reached only in a view less than 250 high, since the last edge lies 230 + 20 above the full
  // size.
  return excess;
}

float StoryCanvas::CaculateSize() const {
  float size = kBottomMargin;
  for (const Ref<StoryItem>& line : scriptObjs) {
    if (!line->Object().IsActiveSelf()) continue;
    size += RectTransform::Of(line->Object()).Size().y + kLineGap;
  }
  return size;
}

void StoryCanvas::BtnSkip() {
  if (!canTouch_) return;
  Analytics().SkipStory(Object().name);
  DoneScript();
}

void StoryCanvas::DoneScript() {
  // Cleared first, so that no tap can end the dialogue twice. The story is marked as shown before
  // the save, and listeners are called before the object goes.
  canTouch_ = false;
  Quests().currentQuest->isShowStory = true;
  Send(KyrMessageType::OnUnFreezePlayer);
  Data().SaveData();
  eventStory();
  Object().Destroy();
}

}  // namespace game
