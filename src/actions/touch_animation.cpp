/*
 * Looks up at the start what tap animations share, and gives them helpers to show, clear and layer
 * their elements; HideDialogCloseButton relies on WhenStarted having run.
 */
#include "actions/touch_animation.h"

#include "actions/animation.h"
#include "core/door.h"
#include "core/item_dialog.h"
#include "core/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {

void TouchAnimation::Describe(Fields& fields) {
  Action::Describe(fields);
  fields("doors", doors)("relatedAnims", relatedAnims);
}

void TouchAnimation::WhenStarted() {
  useItemSound = SharedSound("useItem");
  getItemSound = SharedSound("getItem");
  // The parent's name alone marks a region of the item dialog, so renaming that object in a scene
  // would leave the close button showing.
  if (Object().Parent()->name == "ItemTouches") {
    itemDialogAnim = true;
    itemDialogCloseButton = ItemDialog::instance->closeButton;
  }
  blackImage = TheWorld().Need("Black")->Need<Image>();
}

void TouchAnimation::ReadyParticle() {
  for (const auto& particle : particles) {
    // An order of 0 counts as unset. Under a canvas of order 3 such a particle gets 4; any other
    // order is kept.
    if (particle->order == 0) particle->order = Object().Parent()->Nearest<Canvas>()->order + 1;
  }
}

void TouchAnimation::ShowCanvasGroups() const {
  for (const auto& group : canvasGroups) group->Object().Show();
}

void TouchAnimation::HideDialogCloseButton() {
  if (itemDialogAnim) itemDialogCloseButton->Hide();
}

void TouchAnimation::InvisibleAnimImage() {
  for (const auto& image : images) image->color = kClearWhite;
  for (const auto& group : canvasGroups) group->alpha = 0;
}

}  // namespace game
