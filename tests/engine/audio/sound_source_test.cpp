/*
 * Plays clips of one second on a source and lets time pass, then looks at the source's position
 * and at the voices currently sounding. The fixture attaches the source to an object in the world,
 * so hiding or destroying that object can be tested too.
 */
#include "engine/audio/sound_source.h"

#include <gmock/gmock.h>

#include "engine/audio/sound_log.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

ClipRef ClipOf(std::string name, float seconds) {
  return std::make_shared<Clip>(Clip{std::move(name), seconds});
}

class Sounds : public support::WorldTest {
 protected:
  Sounds() { source->clip = ClipOf("bell", 1); }

  Ref<SceneObject> tower = world->AddRoot("Tower");
  Ref<SoundSource> source = tower->Add<SoundSource>();
};

TEST_F(Sounds, LastAsLongAsTheirClipWhateverTheTimeScale) {
  // Stops the world's time, which must not stop the sound.
  world->Time().scale = 0;
  source->Play();
  Pass(0.6f);
  EXPECT_NEAR(source->Position(), 0.6f, 1e-3);
  // Starts over: going on from 0.6, the clip would be finished within the next 0.99 seconds.
  source->Play();
  Pass(0.99f);
  EXPECT_EQ(CurrentVoices().size(), 1u);
  Step();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Position(), 0);
  EXPECT_THAT(CurrentVoices(), IsEmpty());
}

TEST_F(Sounds, LoopUntilToldNotToAndThenFinishTheirLap) {
  source->loops = true;
  source->Play();
  Pass(2.5f);
  // 2.5 seconds of a one-second clip are two laps and a half.
  EXPECT_NEAR(source->Position(), 0.5f, 1e-3);
  source->loops = false;
  // Now at 0.9 of the lap, which still plays on; the next 0.2 takes it past the end.
  Pass(0.4f);
  EXPECT_TRUE(source->IsPlaying());
  Pass(0.2f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sounds, PlayUnheardWhileMuted) {
  const SoundLog sounds;
  source->volume = 0.5f;
  source->PlayOnce(ClipOf("knock", 1));
  source->muted = true;
  source->Play();
  EXPECT_THAT(CurrentVoices(), ElementsAre(Field(&Voice::volume, 0), Field(&Voice::volume, 0)));
  // The bell began while muted and is not logged, though it has a voice at volume 0.
  EXPECT_THAT(sounds.Heard(), ElementsAre("knock"));
  source->muted = false;
  EXPECT_THAT(CurrentVoices(), Each(Field(&Voice::volume, 0.5f)));
}

TEST_F(Sounds, EndWithTheirObject) {
  source->Play();
  tower->Hide();
  // Play on a hidden object starts nothing.
  source->Play();
  EXPECT_THAT(CurrentVoices(), IsEmpty());

  source->playsWhenEnabled = true;
  tower->Show();
  EXPECT_TRUE(source->IsPlaying());
  tower->Destroy();
  Step();
  EXPECT_THAT(CurrentVoices(), IsEmpty());
}

TEST_F(Sounds, AllStopOnAResetAndCanBeTakenUpAgain) {
  source->Play();
  Pass(0.3f);
  const float position = source->Position();
  ResetAudio();
  EXPECT_FALSE(source->IsPlaying());
  source->PlayFrom(position);
  Pass(0.2f);
  // 0.3 seconds before the reset and 0.2 after it.
  EXPECT_THAT(CurrentVoices(), ElementsAre(Field(&Voice::position, testing::FloatNear(0.5, 1e-3))));
}

}  // namespace
}  // namespace engine
