#include "core/save_manager.h"
#include "core/scene_names.h"
#include "stages/CandyHouse/stage.h"

namespace CandyHouse {
namespace {

/// Once it is known, the roll cake's writing is worth showing in a hint.
constexpr float kRollCakeRead = 3;

/// The roll cake is leafed through a page a tap: each page comes, and goes at the next tap, and
/// after the last one the first comes round again. A hint's copy of its view leafs through by
/// itself, once the writing is known.
class RollCake final : public TouchAction {
 public:
  RollCake() : TouchAction({.wait = 0.2f}) {}

  /// Every page in turn, over and over.
  void AutoRollCakeAnim() {
    Vanish(images)();
    autoAnim = NewSequence().Wait(0.5f);
    for (const auto& page : images) {
      Flash(autoAnim, page, {.in = 0.5f, .hold = 0.5f, .out = 0.3f}).Wait(0.3f);
    }
    autoAnim.RepeatForever();
  }

 private:
  void Prepare() override { ses[0]->Play(); }

  void Storyboard(Sequence& story) override {
    if (count >= std::ssize(images)) count = 0;
    const auto page = images[count];

    story.Then(FadeTo(page, front ? 0 : 1, 0.4f)).Do([this] { Turn(); });
  }

  void Turn() {
    if (front) ++count;
    front = !front;
  }

  void WhenCreated() override {
    TouchAction::WhenCreated();
    const auto holder = Object().Parent();
    const bool isCopy = holder && IsCopy(*holder);
    if (isCopy && SaveManager::instance->CheckNeedFlagIDs({kRollCakeRead})) AutoRollCakeAnim();
  }

  void WhenEnabled() override {
    TouchAction::WhenEnabled();
    autoAnim.Restart();
  }

  void WhenDisabled() override {
    TouchAction::WhenDisabled();
    Vanish(images)();
    count = 0;
    front = false;
  }

  /// The page to show or hide next.
  int count = 0;
  /// Whether that page is showing.
  bool front = false;
  Sequence autoAnim;
};

/// The lighter is struck, and what it lights flares up.
class UseChackaman final : public UseAction {
 public:
  UseChackaman() : UseAction({.wait = 0.4f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto lighter = images[0], lit = images[1];
    const auto flame = particles[0], blaze = particles[1];

    story.Then(FadeIn(lighter, 0.5f)).Play(ses[0]).Play(flame);
    story.With(FadeIn(lit, 0.5f).After(2)).Play(blaze);
    story.Wait(0.5f).Then(FadeOut(lighter, 0.5f));
  }
};

/// The needle pricks, something bursts and flies off, and the stage is over.
class UseNeedle final : public UseAction {
 public:
  UseNeedle() : UseAction({.wait = 0.4f, .ending = Ending::LeaveStage}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto needle = images[0], burst = images[1], whole = images[2];
    const auto hand = transforms[0], flying = transforms[1];

    story.Then(FadeIn(needle, 0.5f)).Wait(0.2f);
    story.Then(FollowPath(hand, paths[0].path, 0.2f, PathShape::CatmullRom));
    story.Play(ses[0]).Then(FadeIn(burst, 0)).Wait(0.5f);
    story.Then(FadeOut(needle, 0.5f)).With(FadeTo(whole, 0.7f, 0.5f)).Play(ses[1]);
    story.Then(FollowPath(flying, paths[1].path, 0.5f, PathShape::CatmullRom)).Wait(0.5f);
  }
};

/// The pressed bar of the xylophone is struck and rings with a glow.
class InputXylophone final : public InputFeedback {
  void Storyboard(Sequence& story, Press press) override {
    const int pair = 2 * press.position;
    const auto bar = images[pair], glow = images[pair + 1];

    story.Then(FadeIn(bar, 0.3f)).Do(press.Play(ses[press.position]));
    story.Then(FadeIn(glow, 0.2f)).Then(FadeOut(glow, 0.3f)).Then(FadeOut(bar, 0.3f));
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<RollCake>("CandyHouse.RollCake");
  registry.Add<UseChackaman>("CandyHouse.UseChackaman");
  registry.Add<UseNeedle>("CandyHouse.UseNeedle");
  registry.Add<InputXylophone>("CandyHouse.InputXylophone");
}

}  // namespace CandyHouse
