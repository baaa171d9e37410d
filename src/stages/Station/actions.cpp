#include "ads/banners.h"
#include "stages/Station/stage.h"
#include "stages/twins/discovery.h"

namespace Station {
namespace {

/// The button is pressed, the way out opens on whoever hid there, and the stage is over.
class AnswerButton final : public Discovery {
  void Storyboard(Sequence& story) override {
    const auto panel = canvasGroups[0];
    const auto pressed = images[0], lit = images[1], opened = images[2], start = images[3];

    story.Then(FadeOut(panel, 0.5f)).With(FadeIn(pressed, 0)).With(FadeIn(lit, 0));
    Uncover(story, opened, start).Then(Leap()).Wait(0.5f).PrependWait(0.4f);
  }

  // The log says which banners were there to take down.
  void Finish() override {
    if (BannerTop::instance) {
      LogInfo("トップバナー削除");
      BannerTop::Remove();
    }
    if (BannerBottom::instance) {
      LogInfo("ボトムバナー削除");
      BannerBottom::Remove();
    }
    Discovery::Finish();
  }
};

/// The phone's screen lights up and an app opens on it.
class OpenApp final : public TouchAction {
 public:
  OpenApp() : TouchAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto screen = canvasGroups[0];
    const auto app = images[0];

    story.Play(ses[0]).Wait(0.3f).Then(FadeIn(screen, 0.5f));
    story.Wait(0.3f).Play(ses[1]).Then(FadeIn(app, 0.2f).Linear()).Wait(0.2f);
  }

  // The app stays in view a moment longer before the region takes over.
  void Finish() override {
    CallAfter(0.5f, [this] { End(Ending::Complete); });
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<AnswerButton>("Station.AnswerButton");
  registry.Add<OpenApp>("Station.OpenApp");
}

}  // namespace Station
