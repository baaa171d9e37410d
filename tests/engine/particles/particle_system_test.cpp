/*
 * Runs particle systems for set times and checks how many particles live, where they are painted
 * and how large. The jet hangs under a view, so that hiding or scaling the view reaches it.
 */
#include "engine/particles/particle_system.h"

#include "engine/ui/painter.h"
#include "support/world_test.h"

namespace engine {
namespace {

class Particles : public support::WorldTest {
 protected:
  /// The first particle's quad, as `system` paints it on the screen.
  static Rect Painted(const ParticleSystem& system) {
    DrawList list;
    Painter painter(list, 1);
    painter.space = system.Object().ToWorld();
    system.Paint(painter);
    // Two opposite corners. The size can come out negative, so callers take its absolute value.
    return {list.vertices.at(0).position, list.vertices.at(2).position};
  }

  Ref<SceneObject> view = world->AddRoot("view");
  Ref<ParticleSystem> jet = view->AddChild("jet")->Add<ParticleSystem>();
};

TEST_F(Particles, BuildUpOrStartWarmAndLiveOnAfterStopping) {
  jet->rate = 20;
  jet->Play();
  // 20 a second for 0.52 seconds makes 10.4, so ten whole particles, clear of the edge.
  Pass(0.52f);
  EXPECT_EQ(jet->ParticleCount(), 10);

  // Stops new particles only: the ten live out their time.
  jet->Stop();
  Pass(0.5f);
  EXPECT_EQ(jet->ParticleCount(), 10);
  Pass(0.5f);
  EXPECT_FALSE(jet->IsPlaying());

  jet->prewarm = true;
  jet->Play();
  EXPECT_NEAR(jet->ParticleCount(), 20, 1);
  view->Hide();
  EXPECT_FALSE(jet->IsPlaying());
}

TEST_F(Particles, BurstWhereARocketDiesAndClearWithTheirChildren) {
  const auto sparks = jet->Object().AddChild("sparks")->Add<ParticleSystem>();
  sparks->burst = 30;
  sparks->startSpeed = 0;
  const auto rocket = SceneObject::Detached("rocket");
  const auto launch = rocket->Add<ParticleSystem>();
  launch->burstOnDeath = sparks;
  launch->loops = false;
  launch->rate = 0;
  launch->burst = 1;
  launch->startSpeed = 8;
  launch->gravity = 1;
  // Clearing the rocket must reach the sparks too, so they become its child.
  sparks->Object().MoveUnder(*rocket);
  world->Adopt(rocket);

  launch->Play();
  Pass(0.9f);
  EXPECT_EQ(sparks->ParticleCount(), 0);
  Pass(0.2f);
  EXPECT_EQ(sparks->ParticleCount(), 30);
  // After one second, 800 up less half of 981 leaves 309.5. The sparks have no speed and stay
  // where the rocket died.
  EXPECT_NEAR(Painted(*sparks).Centre().y, 800 - 981 / 2.f, 0.1f);

  launch->StopAndClear();
  EXPECT_FALSE(sparks->IsPlaying());
}

TEST_F(Particles, ShrinkWithTheirViewUnlessToldNotTo) {
  jet->burst = 1;
  jet->Play();
  view->scale = {0.5f, 0.5f};
  // A quad of 20 under a view scaled by a half.
  EXPECT_NEAR(std::abs(Painted(*jet).Size().x), 10, 1e-3f);
  jet->ignoresParentScale = true;
  EXPECT_NEAR(std::abs(Painted(*jet).Size().x), 20, 1e-3f);
}

}  // namespace
}  // namespace engine
