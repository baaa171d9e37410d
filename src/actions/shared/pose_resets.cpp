#include "actions/shared/register.h"
#include "actions/shared/reset_rotate.h"
#include "core/scene_names.h"
#include "core/vocabulary.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace game {
namespace {

/// Gives every copy of its object the pose that the original started in, however that has moved
/// since.
class ResetSup final : public Component {
 public:
  bool resetRotate = false;
  bool resetScale = false;
  bool resetPosition = false;
  /// Opaque in a hint's copy.
  bool visible = false;

  void Describe(Fields& fields) override {
    fields("resetRotate", resetRotate)("rotation", rotation);
    fields("resetScale", resetScale)("scale", scale);
    fields("resetPosition", resetPosition)("position", position);
    fields("visible", visible)("recorded", recorded);
  }

 private:
  void WhenStarted() override {
    if (IsUnder(Object(), kGameRoot)) return Record();
    Apply();
    if (visible && IsUnder(Object(), kHintRoot)) Object().Need<Image>()->color.a = 1;
  }

  void Record() {
    rotation = Object().rotation;
    scale = Object().scale;
    position = Object().Position();
    recorded = true;
  }

  void Apply() const {
    if (!recorded) return;
    if (resetRotate) Object().rotation = rotation;
    if (resetScale) Object().scale = scale;
    if (resetPosition) Object().SetPosition(position);
  }

  /// A hint may copy a view that has never been shown, and so has neither moved nor been recorded.
  bool recorded = false;
  float rotation = 0;
  Vec2 scale{1, 1};
  Vec2 position;
};

}  // namespace

void AddPoseResets(Registry& registry) {
  registry.Add<ResetRotate>("ResetRotate");
  registry.Add<ResetSup>("ResetSup");
}

}  // namespace game
