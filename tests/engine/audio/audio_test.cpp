/*
 * Runs the same playback checks with a working and a missing sound driver, since game code must
 * see the same timing and the same dropped effects either way. Sources are spawned as components,
 * and the clock is moved on by running frames.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// The parameter is the sound driver: one that plays into nothing, and one that does not exist.
class AudioTest : public EngineTest, public testing::WithParamInterface<const char*> {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the driver and the option are in
  // place by then.
  AudioTest() {
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    options.hasSound = true;
  }
};

TEST_P(AudioTest, ASourcePlaysForTheLengthOfItsClipUnlessItLoops) {
  for (const char* address :
       {"Sound/pop.ogg", "Sound/CharacterFootsteps/BarefootDirtfootsteps1.wav"}) {
    auto& source = Spawn<AudioSource>();
    source.clip = AudioClip::Load(address);
    ASSERT_TRUE(source.clip);
    EXPECT_GT(source.clip->length, 0.03);
    EXPECT_LT(source.clip->length, 1);
    source.Play();
    RunFrames();
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(source.clip->length);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.isMusic = true;
    source.Play();
    // The clips are shorter than a second, so after two seconds a source can only be playing
    // because it loops.
    RunSeconds(2);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
  }
  // The string_view makes this compare the characters and not the pointers.
  EXPECT_EQ(WasLogged("without sound"), GetParam() != std::string_view("dummy"));
  EXPECT_FALSE(AudioClip::Load("Sound/nothing.ogg"));
  EXPECT_EQ(TakeFailureCount(), 1);
}

TEST_P(AudioTest, MutedAndDistantEffectsAreDropped) {
  Spawn<AudioListener>();
  auto& source = Spawn<AudioSource>();
  const AudioClip* pop = AudioClip::Load("Sound/pop.ogg");
  int played = 0;
  Audio::Played().AddListener(source, [&](const AudioClip&) { ++played; });

  source.maxDistance = 10;
  // At 11 the source is beyond its maxDistance of 10 and is dropped for that alone. At 8 it is
  // within reach, so there only the muting can drop it.
  source.Object().SetPosition({11, 0});
  source.PlayOneShot(pop);
  source.Object().SetPosition({8, 0});
  Audio::SetEffectsMuted(true);
  source.PlayOneShot(pop);
  EXPECT_EQ(played, 0);

  Audio::SetEffectsMuted(false);
  // Effects that overlap are each reported, even a hundred within one frame.
  for (int i = 0; i < 100; ++i) source.PlayOneShot(pop);
  EXPECT_EQ(played, 100);
  EXPECT_NEAR(source.AudibleVolume(), 0.4, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, testing::Values("dummy", "none"));

}  // namespace
}  // namespace engine
