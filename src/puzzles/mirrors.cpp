/*
 * Copies what a puzzle shows onto pictures elsewhere. Each mirror refers to its puzzle, reads that
 * puzzle's nows and applies the states to pictures of its own. For the sort and switch mirrors,
 * Ready first settles which sprites to use, the mirror's own or else the puzzle's, and they have
 * nothing to draw with until it has run. Validate checks the pairing beforehand, because the
 * drawing code relies on it.
 */
#include "puzzles/mirrors.h"

#include "engine/ui/image.h"
#include "puzzles/rotate.h"
#include "puzzles/sort.h"
#include "puzzles/supplements_manager.h"
#include "puzzles/switch.h"

namespace game {

namespace {

/// True when the mirror has a puzzle, and pictures for no more than that puzzle's slots.
bool ValidateMirror(const Ref<SlotInput>& puzzle, const Ref<SceneObject>& pictures,
                    Complaints& complaints) {
  if (!puzzle || !pictures) {
    complaints.push_back("a mirror needs a puzzle, and an object that holds its pictures");
    return false;
  }
  // Fewer pictures are fine, as the rotate and switch mirrors loop over the pictures; one more
  // would index past the puzzle's states.
  if (pictures->ChildCount() > puzzle->Buttons().Count()) {
    complaints.push_back("it has more pictures than its puzzle has slots");
  }
  return true;
}

/// A mirror without pictures of its own shows its puzzle's.
const SpriteSets& PicturesFor(const SpriteSets& mirror, const SpriteSets& puzzle) {
  return mirror.inputSprites.empty() && mirror.spriteArray.empty() ? puzzle : mirror;
}

}  // namespace

void RotateSupplements::Describe(Fields& fields) {
  fields("rotate", rotate)("rotateImages", rotateImages);
}

void RotateSupplements::Validate(Complaints& complaints) const {
  ValidateMirror(rotate, rotateImages, complaints);
}

void RotateSupplements::ChangeDegree() {
  for (int slot = 0; slot < rotateImages->ChildCount(); ++slot) {
    // The rotation is set outright, not added to, so repeating this every frame does not make it
    // drift.
    rotateImages->ChildAt(slot)->rotation = rotate->RotationOf(rotate->nows[slot]);
  }
}

void SortSupplements::Describe(Fields& fields) {
  fields("sort", sort)("places", places)("needFlagIDs", needFlagIDs)("removeFlagID", removeFlagID);
  DescribeSets(fields);
}

void SortSupplements::Validate(Complaints& complaints) const {
  const auto images = FindImages();
  if (ValidateMirror(sort, images, complaints)) {
    PicturesFor(*this, *sort).ValidateSets(images->ChildCount(), complaints);
  }
}

Ref<SceneObject> SortSupplements::FindImages() const {
  Ref<SceneObject> last;
  for (const auto& descendant : Object().Descendants()) {
    // Goes on to the end, so the last match wins if several carry the name.
    if (descendant->name == "SortImages") last = descendant;
  }
  return last;
}

void SortSupplements::Ready() {
  places = FindImages()->Children();
  spriteArray = PicturesFor(*this, *sort).Sets();
}

void SortSupplements::ChangeSprites() {
  ShowPieces(places, sort->nows, spriteArray, needFlagIDs, removeFlagID);
}

void SwitchSupplements::Describe(Fields& fields) {
  fields("switch", row)("switchImages", switchImages);
  DescribeSets(fields);
}

void SwitchSupplements::Validate(Complaints& complaints) const {
  if (ValidateMirror(row, switchImages, complaints)) {
    PicturesFor(*this, *row).ValidateSets(switchImages->ChildCount(), complaints);
  }
}

void SwitchSupplements::Ready() { spriteArray = PicturesFor(*this, *row).Sets(); }

void SwitchSupplements::ChangeSprites() {
  // Authoring mode leaves mirrors unprepared.
  if (spriteArray.empty()) return;

  for (int slot = 0; slot < switchImages->ChildCount(); ++slot) {
    const auto place = switchImages->ChildAt(slot);
    Image& picture = *place->Need<Image>();
    // With defaultEmpty the states go through ShowNumbered, as in MarkInput, where one state
    // stands for no picture; otherwise state 2 is simply sprites[2].
    if (row->defaultEmpty) {
      ShowNumbered(picture, spriteArray[slot].sprites, row->nows[slot]);
    } else if (!SupplementsManager::HoldsBack(*place)) {
      // Reached only when nothing holds the place back, since the alpha of 1 would otherwise
      // uncover a picture that has to stay hidden.
      picture.sprite = spriteArray[slot].sprites[row->nows[slot]];
      picture.color.a = 1;
    }
  }
}

}  // namespace game
