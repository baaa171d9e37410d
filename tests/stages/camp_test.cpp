/*
 * Checks the Camp scripts on the shared rig: run times and sounds by table, then the moving pot,
 * the steam's choice of answer, particles in hint copies and the sauna's fading groups. The
 * detailed tests mount a script, change what it refers to or what it holds, and then let it run or
 * build it again, since a loop's length is settled when its sequence is built.
 */
#include <algorithm>

#include "actions/answer_animation.h"
#include "engine/ui/canvas.h"
#include "puzzles/pattern.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class CampScripts : public Rig {
 protected:
  CampScripts() : Rig("Camp") {}

  /// As it would be built for a puzzle that has changed since.
  void Rebuild(Animation& loop) {
    // Killing the old sequence keeps it from moving the same objects any further; emptying the
    // handle lets the next step build a new one from the present answer.
    loop.seq.Kill();
    loop.seq = {};
    Step();
  }
};

TEST_F(CampScripts, ActionsEndOnTime) {
  ExpectActions({
      {"AnswerSauna", 3.5, "0 1 2"},
      {"UseHagama", 2.2, "useItem 0 1"},
  });
}

TEST_F(CampScripts, LoopsRunTheirCycles) {
  // Totonoi takes 1.7 s without digits and a second more for each: 4.7 s for three. The steam test
  // below relies on these numbers to tell which answer was read.
  ExpectLoops({
      {"Hagama", "20", 5.3, "0 0 0 0 0 0 0 0 0 0", {{"angle", 10.0}}},
      {"Sauna", "10", 13, ""},
      {"Totonoi", "012", 4.7, "0"},
      {"Totonoi", "", 1.7, "0"},
      {"Wink", "03", 6.6, ""},
  });
}

TEST_F(CampScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(9.7, "0 1 2 escape lough exclamation scene");
}

TEST_F(CampScripts, ThePotOfTheDigitRattlesAndSettles) {
  const auto pots = Mount<Animation>("Hagama", {{"angle", 10.0}}, "2");
  const Vec2 rest = pots->transforms[2]->Position();
  // The pot is caught in mid-rattle, two frames after its hop: 8 up and tilted by no more than the
  // given angle. The digit is the pot's index, so pot 1 has to stay still.
  Pass(0.5f + 0.05f + 0.06f + 2 * kFrame);
  EXPECT_EQ(pots->transforms[2]->Position().y, rest.y + 8);
  EXPECT_GT(pots->transforms[2]->rotation, 0);
  EXPECT_LE(pots->transforms[2]->rotation, 10);
  EXPECT_EQ(pots->transforms[1]->rotation, 0);
  Pass(1.4f);
  EXPECT_EQ(pots->transforms[2]->Position(), rest);
  EXPECT_NEAR(pots->transforms[2]->rotation, 0, 0.01);
}

TEST_F(CampScripts, TheSteamPrefersThePatternsAnswerToTheOrdersOrDoesWithout) {
  const auto steam = Mount<Animation>("Totonoi", {}, "01");
  EXPECT_NEAR(steam->seq.Duration(), 3.7, 0.001);

  // The order's answer has two digits and the pattern's four, so the length alone shows which was
  // used: 3.7 s against 5.7 s. A reference to an object with no puzzle falls back to 1.7 s.
  puzzle->Add<Pattern>()->answer = "0123";
  Rebuild(*steam);
  EXPECT_NEAR(steam->seq.Duration(), 5.7, 0.001);

  steam->refObj = world->AddRoot("NoPuzzle");
  Rebuild(*steam);
  EXPECT_NEAR(steam->seq.Duration(), 1.7, 0.001);
}

TEST_F(CampScripts, ParticlesFitAHintsCopiesWhenTheSceneAsks) {
  for (const char* name : {"Sauna", "Totonoi"}) {
    SCOPED_TRACE(name);
    const auto inGame = Mount<Animation>(name, {}, "0");
    inGame->particles[0]->startLifetime = 3;
    const auto tile = CopyToHint(*view);
    const auto zoom = CopyToHint(*tile, "HintUpImage");
    // The fitting is asked for by name, as a scene would do it. Both copies were made before it,
    // so they start from the view's lifetime of 3; the view itself must keep that value and its
    // full scale.
    for (const auto& copy : {view, tile, zoom}) copy->Invoke("AdjustParticle");

    const auto fitted = [](const Ref<SceneObject>& copy) {
      const auto particle = copy->Need<Animation>()->particles[0];
      return std::pair{particle->startLifetime, particle->Object().scale.x};
    };
    EXPECT_EQ(fitted(view), (std::pair{Range(3), 1.f}));
    EXPECT_EQ(fitted(tile), (std::pair{Range(1.1f), 0.18f}));
    EXPECT_EQ(fitted(zoom), (std::pair{Range(2), 0.3f}));
  }
}

TEST_F(CampScripts, TheSaunaFadesTheFirstGroupOfItsListAndGivesItsObjectOneMoreAtEveryPlay) {
  // The list starts with no group or with two. A play adds one to the object and to the list, then
  // fades the list's first. With none given, the added group is itself the first and fades; with
  // two given, it goes to the back and stays at 1.
  for (const double given : {0.0, 2.0}) {
    SCOPED_TRACE(given);
    const auto sauna = Mount<AnswerAnimation>("AnswerSauna", {{"canvasGroups", given}});
    const auto groupsOfItsObject = [&] {
      return std::ranges::count_if(sauna->Object().OwnedComponents(), [](const auto& component) {
        return dynamic_cast<const CanvasGroup*>(component.get()) != nullptr;
      });
    };
    const auto before = groupsOfItsObject();

    Perform(*sauna);
    const auto faded = sauna->canvasGroups[0];
    EXPECT_EQ(faded->alpha, 0);
    EXPECT_EQ(&faded->Object() == &sauna->Object(), given == 0) << "its own, for want of one";
    EXPECT_EQ(sauna->canvasGroups.back()->alpha, given == 0 ? 0 : 1);

    // The alpha is put back so that the second play has something to fade. After two plays the
    // object has two more groups and the list holds 2 or 4, while the first entry is still the
    // same.
    faded->alpha = 1;
    Perform(*sauna);
    EXPECT_EQ(groupsOfItsObject(), before + 2);
    EXPECT_EQ(sauna->canvasGroups.Count(), static_cast<int>(given) + 2);
    EXPECT_EQ(sauna->canvasGroups[0], faded);
    EXPECT_EQ(faded->alpha, 0);
  }
}

}  // namespace
}  // namespace stage_test
