#include "actions/families/actions.h"
#include "actions/families/steps.h"
#include "actions/shared/register.h"
#include "core/door.h"
#include "core/save_manager.h"
#include "core/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

/// An item is put somewhere, to the usual sound of that unless the scene gives it others.
class Placing : public UseAction {
 public:
  void ReadySE() final {
    if (ses.empty() && audios.empty()) ses.push_back(SharedSound("setItem"));
    UseAction::ReadySE();
  }

 protected:
  using UseAction::UseAction;
};

/// The item appears in its place, and perhaps something else because of it.
class UseSetItem final : public Placing {
 public:
  UseSetItem() : Placing({.wait = 0.5f}) {}

  /// A single one comes with the item.
  List<Ref<Text>> labelTexts;
  bool endAnim = false;

  void Describe(Fields& fields) override {
    Placing::Describe(fields);
    fields("labelTexts", labelTexts)("endAnim", endAnim);
  }

 private:
  ElementCounts Needs() const override { return {.images = 1, .sounds = HasSequel() ? 2 : 0}; }
  bool HasSequel() const { return images.Count() == 2; }

  void Storyboard(Sequence& story) override {
    const auto item = images[0];

    story.Play(ses[0]).Then(FadeIn(item, 0.5f));
    if (labelTexts.Count() == 1) story.With(FadeIn(labelTexts[0], 0.5f));
    if (HasSequel()) story.Play(ses[1]).Then(FadeIn(images[1], 0.5f));
  }

  void Finish() override { End(endAnim ? Ending::LeaveStage : Ending::Complete); }
};

/// The item appears in its place; then another view comes up, or this one gives way to a door that
/// opens or a picture that changes.
class UseSetItemAndMove final : public Placing {
 public:
  UseSetItemAndMove() : Placing({.wait = 0.4f}) {}

  /// Of the door's fade.
  float duration = 0.2f;

  void Describe(Fields& fields) override {
    Placing::Describe(fields);
    fields("duration", duration);
  }

 private:
  ElementCounts Needs() const override {
    if (objects.Count() == 1) return {.images = 1};
    if (!doors.empty()) return {.images = 2, .canvasGroups = 1};
    return {.images = 3, .canvasGroups = 1, .sounds = 2};
  }

  void Storyboard(Sequence& story) override {
    const auto item = images[0];

    story.Play(ses[0]).Then(FadeIn(item, 0.6f)).Wait(0.5f);
    if (objects.Count() == 1) return BringUp(story, objects[0]);

    const auto itemFromAfar = images[1];
    const auto closeUp = canvasGroups[0];
    story.Then(FadeIn(itemFromAfar, 1)).With(FadeOut(closeUp, 1)).Wait(0.5f);
    if (doors.empty()) {
      story.Play(ses[1]).Then(FadeIn(images[2], 1));
    } else {
      story.Play(doors[0]->doorSound).Then(FadeIn(doors[0]->doorCanvas, duration).Linear());
    }
    story.Wait(0.5f);
  }

  void BringUp(Sequence& story, const Ref<SceneObject>& object) {
    const auto group = CanvasGroupOf(*object);

    canvasGroups.push_back(group);
    story.Do(SetAlpha(group, 0)).Do(Show(object)).Then(FadeIn(group, 0.8f)).Wait(0.4f);
  }
};

/// Two items become one, in up to three pictures laid over the item dialog.
class CombineItem final : public Placing {
 public:
  CombineItem() : Placing({.wait = 0.4f}) {}

 private:
  ElementCounts Needs() const override {
    return {.canvasGroups = 1, .sounds = HasSequel() ? 2 : 0};
  }
  bool HasSequel() const { return canvasGroups.Count() == 2 || canvasGroups.Count() == 3; }

  void Storyboard(Sequence& story) override {
    const auto together = canvasGroups[0], combined = canvasGroups.back();

    ShowCanvasGroups();
    story.Play(ses[0]).Then(FadeIn(together, 0.6f));
    if (canvasGroups.Count() == 3) story.Wait(0.5f).Then(FadeIn(canvasGroups[1], 0.6f));
    if (HasSequel()) story.Wait(0.5f).Play(ses[1]).Then(FadeIn(combined, 0.6f));
    story.Wait(0.4f);
  }

  void Finish() override {
    Complete();
    canvasGroups[0]->Object().Hide();
  }
};

/// One of the festival's pair of dolls takes its seat. Whichever comes second ends the stage.
class SeatDoll : public UseAction {
 protected:
  static constexpr float kOdairiSeated = 43;
  static constexpr float kOhinaSeated = 44;

  SeatDoll() : UseAction({.wait = 0.5f}) {}

 private:
  ElementCounts Needs() const final { return {.images = 1, .sounds = 1}; }
  void Storyboard(Sequence& story) final { story.Play(ses[0]).Then(FadeIn(images[0], 0.5f)); }
};

class UseOdairi final : public SeatDoll {
  void Finish() override {
    if (!SaveManager::instance->CheckEnableFlag(kOhinaSeated)) return Complete();
    SaveManager::instance->SetEnableFlag(kOdairiSeated);
    End(Ending::LeaveStage);
  }
};

class UseOhina final : public SeatDoll {
  void Finish() override {
    const bool isSecond = SaveManager::instance->CheckEnableFlag(kOdairiSeated);
    End(isSecond ? Ending::LeaveStage : Ending::Complete);
  }
};

}  // namespace

void AddPlacingActions(Registry& registry) {
  registry.Add<UseSetItem>("UseSetItem");
  registry.Add<UseSetItemAndMove>("UseSetItemAndMove");
  registry.Add<CombineItem>("CombineItem");
  registry.Add<UseOdairi>("UseOdairi");
  registry.Add<UseOhina>("UseOhina");
}

}  // namespace game
