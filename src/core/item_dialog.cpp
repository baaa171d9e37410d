/*
 * Shows one item at a time and lets the player turn it through its angles. Number 0 is the item's
 * own picture and n is `angles[n - 1]`; `nowAngle` holds the current number and `angleLog` the way
 * back. Opening and turning first hide the touch regions of the view before, then show those of
 * the new one. Pictures for an item's animation wait hidden in a holder of their own until an
 * action needs them.
 */
#include "core/item_dialog.h"

#include "core/action.h"
#include "core/item_box.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {
namespace {

void HideChildren(const SceneObject& holder) {
  for (const auto& child : holder.Children()) child->Hide();
}

}  // namespace

void ItemDialog::Describe(Fields& fields) {
  fields("itemDialog", itemDialog)("background", background)("itemDialogObj", itemDialogObj);
  fields("itemDialogTouches", itemDialogTouches)("itemInputs", itemInputs);
  fields("itemDialogAnimImages", itemDialogAnimImages)("itemDialogParticles", itemDialogParticles);
  fields("closeButton", closeButton)("backArrow", backArrow);
}

void ItemDialog::OpenDialog(const Item& item) {
  HideChildren(*itemDialogTouches);
  for (const auto& effect : itemDialogParticles->AllInTree<ParticleSystem>())
    effect->StopAndClear();
  HideChildren(*itemInputs);

  // Made anew from the template, so only the name of `item` matters, and it must be one that the
  // stage has, or value() throws. BackAngle passes a reference into `itemDialogItem`, so the name
  // has to be read before that is overwritten.
  const Item shown = ItemGenerator::instance->Spawn(item.name).value();
  *itemDialogItem = shown;
  closeButton->Show();
  itemDialogObj->Need<Image>()->sprite = shown.sprite;
  if (shown.itemTouch) shown.itemTouch->Show();
  for (const auto& touch : shown.itemTouches) touch->Show();
  itemDialog->Show();
  if (shown.particle) shown.particle->Play();

  angleLog.clear();
  // The log was just cleared and now starts with 0, the front that BackAngle returns to.
  Record(0);
  backArrow->Hide();
}

// Opens the frame without choosing an item, and without a close button, so something else has to
// end it.
void ItemDialog::OpenDialog() {
  HideChildren(*itemDialogTouches);
  closeButton->Hide();
  itemDialog->Show();
}

// Forgetting the slot matters: DeleteItemInSlot would otherwise empty the slot last shown along
// with the one it was asked for.
void ItemDialog::CloseDialog() {
  *ItemBox::itemDialogSlot = nullptr;
  itemDialog->Hide();
  HideChildren(*itemDialogTouches);
  HideChildren(*itemInputs);
  nowAngle = 0;
  angleLog.clear();
}

void ItemDialog::HideAnimImages() const {
  for (const auto& picture : itemDialogAnimImages->Children()) {
    // An object with a canvas group is cleared through that alone; its image keeps its own
    // opacity.
    if (const auto group = picture->Get<CanvasGroup>()) {
      group->alpha = 0;
    } else if (const auto image = picture->Get<Image>()) {
      image->color.a = 0;
    }
    picture->Hide();
  }
}

void ItemDialog::ReadyAnimImagesOf(const Action& action) const {
  const auto ready = [&](SceneObject& picture, float alpha) {
    // Shows only direct children of the holder that are fully clear, so nothing becomes visible
    // before the action fades it in. Pictures that lie elsewhere are left as they are.
    if (alpha == 0 && picture.Parent() == itemDialogAnimImages) picture.Show();
  };
  for (const auto& image : action.images) {
    if (image) ready(image->Object(), image->color.a);
  }
  for (const auto& group : action.canvasGroups) {
    if (group) ready(group->Object(), group->alpha);
  }
}

void ItemDialog::ChangeAngle() {
  // `nowAngle` is one ahead of the list index, so it already points at the next view: from the
  // front, 0 gives `angles[0]`, recorded as 1. On the last view there is no next and the call does
  // nothing.
  const Angles* next = AngleAt(nowAngle);
  if (!next) return;
  TurnTo(*next);
  Record(nowAngle + 1);
}

void ItemDialog::ChangeAngle(int position) {
  const Angles* view = AngleAt(position);
  if (!view) return;
  if (TurnTo(*view)) Record(position + 1);
  backArrow->SetShown(view->showBackArrow);
}

void ItemDialog::BackAngle() {
  if (angleLog.empty()) return;
  // A turn to a puzzle is not in the log, so from there the way back may be the only entry.
  const int previous = angleLog.Count() < 2 ? 0 : angleLog[angleLog.size() - 2];
  // A log of 0, 2, 3 goes back to 2, shows `angles[1]` and becomes 0, 2. A log of 0, 1 leads to
  // the front, which is reopened whole so that its regions and particle return and the log starts
  // over.
  if (previous == 0) {
    OpenDialog(itemDialogItem->value());
    return;
  }
  const Angles& view = itemDialogItem->value().angles[previous - 1];
  ShowPicture(view);
  nowAngle = previous;
  angleLog.pop_back();
  backArrow->SetShown(view.showBackArrow);
}

const Angles* ItemDialog::AngleAt(int position) const {
  const auto& item = *itemDialogItem;
  // Without an item, or with a position outside its angles, the result is null and the callers
  // leave the view alone.
  const bool exists = item && position >= 0 && position < item->angles.Count();
  return exists ? &item->angles[position] : nullptr;
}

// Must run before Record, because `nowAngle` still names the view being left and so picks the
// sound. From 2 that is the sound of `angles[1]`. Returns false when a puzzle was shown and not a
// picture.
bool ItemDialog::TurnTo(const Angles& view) const {
  const Item& item = itemDialogItem->value();
  (nowAngle == 0 ? item.angleSE : item.angles[nowAngle - 1].angleSE)->Play();

  if (view.angle) {
    ShowPicture(view);
  } else {
    item.angles.front().inputAngle->Show();
  }
  return view.angle != nullptr;
}

void ItemDialog::ShowPicture(const Angles& view) const {
  itemDialogObj->Need<Image>()->sprite = view.angle;
  HideChildren(*itemDialogTouches);
  if (view.itemTouch) view.itemTouch->Show();
}

void ItemDialog::Record(int angle) {
  nowAngle = angle;
  angleLog.push_back(angle);
}

void CloseItemDialogButtonHandler::OnClick() {
  if (IsThere(ItemDialog::instance)) ItemDialog::instance->CloseDialog();
}

}  // namespace game
