#include "actions/shared/register.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "core/vocabulary.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

/// Its children are buttons that pop up once a step is reached, and go for good at a later one.
class VirtualButton final : public Component {
 public:
  Vec2 initScale;
  /// How long they take to grow. Only then do they take taps.
  float delay = 0.5f;
  List<float> needFlagIDs;
  float removeFlagID = 0;

  void Describe(Fields& fields) override {
    fields("initScale", initScale)("delay", delay);
    fields("needFlagIDs", needFlagIDs)("removeFlagID", removeFlagID);
  }

 private:
  void WhenCreated() override {
    buttons = Object().Children();
    canvasGroup = Object().Need<CanvasGroup>();
    canvasGroup->alpha = 0;
    Shrink();
  }

  void WhenStarted() override {
    if (!IsUnder(Object(), kGameRoot)) Object().Hide();
  }

  void WhenEnabled() override { Appear(); }

  void EachFrame() override {
    Appear();
    Disappear();
  }

  void WhenDisabled() override {
    growth.Kill();
    Shrink();
    appear = false;
  }

  void Appear() {
    if (appear || std::exchange(skip, false)) return;
    if (!needFlagIDs.empty() && !SaveManager::instance->CheckNeedFlagIDs(needFlagIDs)) return;
    if (IsRemoved()) return;

    appear = true;
    canvasGroup->alpha = 1;
    growth = NewSequence().InRealTime().Wait(delay);
    for (const auto& button : buttons) growth.With(ScaleTo(button, 1, delay));
    growth.Do([this] { canvasGroup->blocksHits = true; });
  }

  void Disappear() {
    if (!IsRemoved()) return;
    growth.Kill();
    canvasGroup->alpha = 0;
    canvasGroup->blocksHits = false;
  }

  void Shrink() const {
    for (const auto& button : buttons) {
      if (button) button->scale = initScale;
    }
    canvasGroup->blocksHits = false;
  }

  bool IsRemoved() const { return SaveManager::instance->CheckEnableFlag(removeFlagID); }

  /// The first test would come before the scene has loaded its flags.
  bool skip = true;
  bool appear = false;
  List<Ref<SceneObject>> buttons;
  Ref<CanvasGroup> canvasGroup;
  Sequence growth;
};

}  // namespace

void AddVirtualButton(Registry& registry) { registry.Add<VirtualButton>("VirtualButton"); }

}  // namespace game
