/*
 * Checks the title scene's start button, its way back to the list, the links that replace that way
 * in a single-stage build, and the timing of its animations. The first three work through taps in
 * the running scene. The last builds an object by hand for each reading, lets a set time pass and
 * compares one property with its expected value.
 */
#include "core/save_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/shell_test.h"
#include "shell/title_animation.h"
#include "shell/title_scene_manager.h"

namespace game {
namespace {

using TitleScene = ShellTest;

TEST_F(TitleScene, OnlyANewGameAsksForTheGuideAndOnlyOneTapCounts) {
  // The rounds share their save data. The first ends by saving, so the second finds a game to
  // continue and must not ask for the guide; their order matters.
  for (const bool newGame : {true, false}) {
    StartIn("Attic_TitleScene");
    const auto heardBefore = sounds.TimesOf("scene").size();
    Tap("TapStart");
    // The second tap follows at once, before the scene has changed. Had it counted too, the sound
    // of the change would have been heard twice.
    TapAt({0, 0});
    EXPECT_EQ(*TitleSceneManager::showGuide, newGame);
    EXPECT_EQ(sounds.TimesOf("scene").size(), heardBefore + 1);
    WaitForScene("Attic_GameScene");
    SaveManager::instance->Save();
  }
}

TEST_F(TitleScene, LeadsBackToTheListAfterAsking) {
  StartIn("Attic_TitleScene");
  Play(
      "tap SelectButton BackDialog/Decline SelectButton BackDialog/Accept; wait scene SelectScene");
}

TEST_F(TitleScene, OfASingleStageBuildHasLinksInPlaceOfTheWayBack) {
  // Both the stage and the links belong to the build, so they are set before the start.
  options.soloStage = "Attic";
  BuildWith([](auto& app) {
    app.build.links = {.developerPage = "https://example.com/more", .x = "https://example.com/x"};
  });
  Start();
  Play("expect scene Attic_TitleScene; expect hidden SelectButton Sns/Line; tap Sns/X HouseAd");
  EXPECT_THAT(openedLinks,
              testing::ElementsAre("https://example.com/x", "https://example.com/more"));
  EXPECT_EQ(Object("TapStart")->Position(), (Vec2{0, 133}));
}

TEST_F(TitleScene, AnimationsKeepTheirTime) {
  using Reading = float (*)(const SceneObject&);
  const Reading alpha = [](const SceneObject& it) { return it.Need<Image>()->color.a; };
  const Reading size = [](const SceneObject& it) { return it.scale.x; };
  const Reading height = [](const SceneObject& it) { return it.Position().y; };
  const Reading group = [](const SceneObject& it) { return it.Need<CanvasGroup>()->alpha; };

  // Times are written as sums to keep the phases visible. For Sled, 0.8 s pass before the path,
  // which climbs to 100 in 8 s: 4 s in it stands at 50. The next pass begins 15 s after the first,
  // and 2 s into it the height is 25. Rows that name no tolerance use 0.05.
  const struct {
    const char* name;
    float at;
    Reading read;
    float value, tolerance = 0.05f;
  } cases[] = {{"Swing", 0.7f, alpha, 0},
               {"Swing", 0.8f + 2.4f + 0.5f, alpha, 0.5f},
               {"Jump", 1 + 0.7f * 2 + 0.35f, alpha, 1},
               {"Jump", 1 + 2.5f, alpha, 0},
               {"Sleep", 0.8f + 1, size, 0.5f},
               {"Sleep", 0.8f + 2.5f, size, 0},
               {"Sled", 0.8f + 4, height, 50, 1},
               {"Sled", 0.8f + 15 + 2, height, 25, 1},
               {"HouseAdAnim", 2.1f, height, 20, 5},
               {"TitleButtonAnim", 1.9f, group, 0},
               {"TitleButtonAnim", 4, group, 1}};
  StartIn("Attic_TitleScene");
  for (const auto& c : cases) {
    // Each case gets an object of its own, so no pose carries over from the case before.
    const auto actor = TheWorld().AddRoot("Actor");
    const auto pose = actor->Add<Image>();
    // Both alphas start at 0, so a reading of 1 or 0.5 can come only from the animation.
    pose->color.a = actor->Add<CanvasGroup>()->alpha = 0;
    const auto animation = actor->Add<TitleAnimation>();
    // The fields are filled before any time passes, so the animation finds its name, pictures and
    // path complete when it begins.
    animation->playAnimName = c.name;
    animation->images = {pose, actor->Add<Image>()};
    animation->transforms = {actor};
    animation->pathArrays = {{.path = {{0, 50}, {0, 100}}}};
    animation->pathDuration = 8;
    animation->audios = {nullptr};

    Wait(c.at);
    EXPECT_NEAR(c.read(*actor), c.value, c.tolerance) << c.name << " at " << c.at;
    // Without this the earlier animations would go on running beside the later ones.
    actor->Destroy();
  }
}

}  // namespace
}  // namespace game
