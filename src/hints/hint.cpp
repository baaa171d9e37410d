/*
 * Passes the members of the hint records to a Fields visitor under their own names, and lists the
 * names of the tile kinds.
 */
#include "hints/hint.h"

#include "actions/animation.h"
#include "core/door.h"
#include "engine/ui/image.h"

namespace game {

Choices ChoicesOf(HintType::Type) {
  // In the order of the enumerators, so a kind's number is its name's index: GetItem is 3.
  static constexpr std::string_view kNames[] = {"Mystery", "Input", "Answer", "GetItem", "UseItem"};
  return kNames;
}

void HintItemDetail::Describe(Fields& fields) {
  fields("hintItem", hintItem)("angle", angle)("offsetX", offsetX)("offsetY", offsetY);
  fields("hintItemAnim", hintItemAnim);
}

void HintDetail::Describe(Fields& fields) {
  fields("hintType", hintType)("hintImage", hintImage)("hintItemDetail", hintItemDetail);
  fields("useItem", useItem)("doorTouch", doorTouch)("openDoor", openDoor);
  fields("hands", hands)("images", images)("comment", comment);
}

}  // namespace game
