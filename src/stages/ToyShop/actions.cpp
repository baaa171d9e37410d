#include "core/save_manager.h"
#include "engine/ui/canvas.h"
#include "stages/ToyShop/stage.h"
#include "stages/twins/hoop_shot.h"
#include "stages/twins/tool_strike.h"

namespace ToyShop {
namespace {

/// The scissors cut through, and what was tied up falls open.
class UseScissors final : public UseAction {
 public:
  UseScissors() : UseAction({.wait = 0.4f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto closeUp = canvasGroups[0];
    const auto open = images[0], closed = images[1], cut = images[2], loose = images[3];

    closeUp->Object().Show();
    story.Then(FadeIn(closeUp, 0)).Then(FadeIn(open, 0.5f));
    story.Play(ses[0]).Then(FadeIn(closed, 0)).With(FadeOut(open, 0)).With(FadeIn(cut, 0.5f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(loose, 0.5f)).Wait(0.5f);
  }

  void Finish() override {
    Complete();
    canvasGroups[0]->Object().Hide();
  }
};

/// A basketball is thrown at the left hoop for position 0 and at the right one for any other.
class InputBasketBall final : public HoopShot {
 public:
  InputBasketBall() : HoopShot({.rightHoop = {155, 380}, .ballScaleAtHoop = 1}) {}
};

/// The hammer comes down on the mole of one of five holes, which then takes no more presses. Once
/// the player has left the view, every mole is back, unless the mole game is already won.
class InputMole final : public ToolStrike {
  static constexpr float kMolesCaught = 29;

  void Storyboard(Sequence& story, Press press) override {
    if (!press.replayed) objects[press.position]->Hide();
    ToolStrike::Storyboard(story, press);
  }

  void WhenDisabled() override {
    // The scene's flags may have gone before it as the scene closes.
    const bool caught =
        SaveManager::instance && SaveManager::instance->CheckEnableFlag(kMolesCaught);
    if (!caught) {
      for (int mole = 1; mole <= 5; ++mole) images[mole]->color = kWhite;
    }
    for (const auto& hole : objects) hole->Show();
  }
};

/// Every mole comes back up after a wrong answer, and every hole takes presses again.
class WrongAnswerMole final : public WrongAnswerAction {
  void Storyboard(Sequence& story) override {
    OpenHoles();
    story.Play(ses[0]);
    story.Then(FadeIn(images[0], 0.5f));
    for (int mole = 1; mole < 5; ++mole) story.With(FadeIn(images[mole], 0.5f));
    story.Wait(0.5f);
  }

  // A hole pressed meanwhile has lost its press along with the others, so it must not stay shut.
  void Finish() override {
    OpenHoles();
    Complete();
  }

  void OpenHoles() const {
    for (const auto& hole : objects) hole->Show();
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<UseScissors>("ToyShop.UseScissors");
  registry.Add<InputBasketBall>("ToyShop.InputBasketBall");
  registry.Add<InputMole>("ToyShop.InputMole");
  registry.Add<WrongAnswerMole>("ToyShop.WrongAnswerMole");
}

}  // namespace ToyShop
