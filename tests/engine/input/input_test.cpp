/*
 * Feeds presses, moves and releases to Input and reads back the touch phases that the following
 * frames show. PhasesOf runs those frames itself, so reports must be made before it is called.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public EngineTest {
 protected:
  /// The phases of one finger in the next frames, until it is gone.
  std::vector<TouchPhase> PhasesOf(int finger, int frames) {
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      for (const Touch& touch : Input::Touches()) {
        // Frames in which the finger is absent add nothing, so the result may be shorter than the
        // number of frames.
        if (touch.id == finger) phases.push_back(touch.phase);
      }
    }
    return phases;
  }
};

TEST_F(InputTest, NoPhaseIsLostWhenReportsComeWithinOneFrame) {
  // The two moves merge into one Moved, but the second press must wait until Ended has had a frame
  // of its own.
  Input::Press({10, 10});
  Input::Move({20, 10});
  Input::Move({30, 10});
  Input::Release();
  Input::Press({50, 50});
  EXPECT_THAT(PhasesOf(0, 5), ElementsAre(Began, Moved, Ended, Began, Stationary));
}

TEST_F(InputTest, FingersDoNotWaitForEachOtherAndAPauseCancelsThem) {
  Input::Press({10, 10}, 1);
  Input::Release(1);
  Input::Press({90, 90}, 2);
  // Finger 3 was never pressed, so its move makes no touch.
  Input::Move({5, 5}, 3);
  EXPECT_THAT(PhasesOf(2, 3), ElementsAre(Began, Stationary, Stationary));
  ASSERT_EQ(Input::Touches().size(), 1u);

  app->SetPaused(true);
  app->SetPaused(false);
  EXPECT_THAT(PhasesOf(2, 3), ElementsAre(Cancelled));
}

}  // namespace
}  // namespace engine
