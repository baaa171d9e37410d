/*
 * Plays a list of pages in order, each turning pictures, groups or particles on or off, with
 * sounds. The actions build their story from the pages; the changes themselves go through the one
 * `FlipbookFunc`, which looks at an object's state at that moment to decide which way it goes. The
 * sounds have to be made from their clips before the story is built, since a page without a source
 * is passed over in silence.
 */
#include "actions/families/actions.h"
#include "actions/shared/register.h"
#include "core/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {
namespace {

/// One page of a flip-book. Whatever it changes turns into its opposite.
struct Flipbook {
  Ref<SceneObject> changeImage;
  /// Pictures, groups or particle effects that change with it.
  List<Ref<SceneObject>> withImages;
  /// Hidden at once when the change is over.
  List<Ref<SceneObject>> afterChangedRemoveImages;
  float duration = 0;
  float interval = 0;
  /// The one starts with the change and is cut off by the next page; the other follows the change.
  ClipRef audio;
  ClipRef intervalAudio;
  // Made from the clips by `ReadyPageSounds`, and empty for a page without them.
  Ref<SoundSource> se;
  Ref<SoundSource> intervalSe;

  void Describe(Fields& fields) {
    fields("changeImage", changeImage)("withImages", withImages);
    fields("afterChangedRemoveImages", afterChangedRemoveImages);
    fields("duration", duration)("interval", interval);
    fields("audio", audio)("intervalAudio", intervalAudio);
  }
};

/// Makes the changes that a flip-book's pages call for. A scene with flip-books has one.
class FlipbookFunc final : public Component {
 public:
  // Pages reach through this unchecked when their turn comes, so it must have been claimed by
  // then.
  static inline Instance<FlipbookFunc> instance;

  void Change(SceneObject& picture, float duration) {
    const auto group = picture.Get<CanvasGroup>();
    if (!group) return Toggle(picture.Need<Image>(), duration);

    SceneObject& parent = *picture.Parent();
    if (parent.IsShown() && picture.IsShown()) {
      // A group that is not fully opaque counts as away: at 0.5 it goes to 1, where `Toggle` would
      // send a picture at 0.5 to 0.
      Animate(FadeTo(group, group->alpha == 1 ? 0 : 1, duration));
    } else {
      // Cleared before it is shown, or it would flash up at its old opacity.
      group->alpha = 0;
      (parent.IsShown() ? picture : parent).Show();
      Animate(FadeIn(group, duration));
    }
  }

  /// While the screen goes black or comes back, nothing else needs a fade.
  void WithImages(const SceneObject& changeImage, const List<Ref<SceneObject>>& withImages,
                  float duration) {
    for (const auto& object : withImages) {
      if (changeImage.name == "Black") {
        ChangeAtOnce(*object);
      } else {
        ChangeAlong(*object, duration);
      }
    }
  }

  static void RemoveImages(const List<Ref<SceneObject>>& objects) {
    for (const auto& object : objects) object->Need<Image>()->color.a = 0;
  }

 private:
  void WhenCreated() override { instance.Claim(this); }

  void Toggle(const Ref<Image>& image, float duration) {
    Animate(FadeTo(image, image->color.a == 0 ? 1 : 0, duration));
  }

  // A hidden group, or one under a hidden parent, is brought up with its alpha as it was; a group
  // already in view goes clear. A particle effect can only go clear here.
  static void ChangeAtOnce(SceneObject& object) {
    if (const auto group = object.Get<CanvasGroup>()) {
      if (!object.IsShown()) return object.Show();
      if (!object.Parent()->IsShown()) return object.Parent()->Show();
      group->alpha = 0;
    } else if (const auto image = object.Get<Image>()) {
      image->color = image->color.a == 0 ? image->color.WithAlpha(1) : kClearWhite;
    } else {
      object.Need<ParticleSystem>()->color.a = 0;
    }
  }

  void ChangeAlong(SceneObject& object, float duration) {
    if (const auto group = object.Get<CanvasGroup>()) {
      // Read before `Show`, which would make a hidden object look as if it had been there.
      const bool comes = !object.IsShown() || group->alpha == 0;
      object.Show();
      Animate(FadeTo(group, comes ? 1 : 0, duration));
    } else if (const auto image = object.Get<Image>()) {
      Toggle(image, duration);
    } else {
      const auto particle = object.Need<ParticleSystem>();
      // Whether it is playing decides the direction, not its alpha.
      const bool comes = !particle->IsPlaying();
      if (comes) particle->Play();
      Animate(FadeTo(particle, comes ? 1 : 0, duration));
    }
  }
};

/// An action whose storyboard is the scene's own list of pages.
template <class Family>
class FlipbookAction : public Family {
 public:
  List<Flipbook> flipbooks;
  /// Scenes may set these two, to no effect.
  bool noFadeAnim = false;
  int divide = 1;
  bool endAnim = false;

  void Describe(Fields& fields) override {
    Family::Describe(fields);
    fields("flipbooks", flipbooks)("noFadeAnim", noFadeAnim)("divide", divide)("endAnim", endAnim);
  }

  void Validate(Complaints& complaints) const override {
    for (const Flipbook& page : flipbooks) {
      // `Storyboard` follows `changeImage` unchecked, so a page without one has to be reported
      // here.
      if (!page.changeImage) complaints.emplace_back("a page has no `changeImage`");
    }
  }

 protected:
  explicit FlipbookAction(Staging staging) : Family(staging) {}

  void ReadyPageSounds() {
    for (Flipbook& page : flipbooks) {
      // A source made by an earlier call is kept.
      if (page.audio && !page.se) page.se = AddEffectSource(page.audio);
    }
    for (Flipbook& page : flipbooks) {
      if (page.intervalAudio && !page.intervalSe) {
        page.intervalSe = AddEffectSource(page.intervalAudio);
      }
    }
  }

 private:
  void Storyboard(Sequence& story) final {
    for (const Flipbook& page : flipbooks) {
      if (page.se) story.Play(page.se);
      // The step holds its own copy of the page and looks at the picture only when it runs, so a
      // picture on two pages can come with the first and go with the second.
      story.Do([page] {
        FlipbookFunc::instance->Change(*page.changeImage, page.duration);
        FlipbookFunc::instance->WithImages(*page.changeImage, page.withImages, page.duration);
      });
      // The fades run outside the story, so it has to wait them out. With a `duration` of 0.5 and
      // an `interval` of 0.3, the pictures to remove go at 0.5 and the page ends at 0.8, when its
      // sound is cut.
      story.Wait(page.duration);
      story.Do([page] { FlipbookFunc::RemoveImages(page.afterChangedRemoveImages); });
      if (page.intervalSe) story.Play(page.intervalSe);
      story.Wait(page.interval);
      if (page.se) story.Stop(page.se);
    }
  }

  void Finish() final { this->End(endAnim ? Ending::LeaveStage : Ending::Complete); }
};

class AnswerXInFlipbook final : public FlipbookAction<QuietAnswerAction> {
 public:
  AnswerXInFlipbook() : FlipbookAction({}) {}
  void Ready() override { ReadyPageSounds(); }
};

class UseItemInFlipbook final : public FlipbookAction<UseAction> {
 public:
  UseItemInFlipbook() : FlipbookAction({.wait = 0.4f}) {}
  void ReadySE() override { ReadyPageSounds(); }
};

}  // namespace

void AddFlipbooks(Registry& registry) {
  registry.Add<FlipbookFunc>("FlipbookFunc");
  registry.Add<AnswerXInFlipbook>("AnswerXInFlipbook");
  registry.Add<UseItemInFlipbook>("UseItemInFlipbook");
}

}  // namespace game
