#pragma once

#include "core/item.h"
#include "core/language.h"

namespace game {

class Animation;
class Door;

struct HintType {
  /// Where to look, how to enter it, the answer, where an item is found, and where it is used.
  enum class Type { Mystery, Input, Answer, GetItem, UseItem };
};

Choices ChoicesOf(HintType::Type);

/// A tile's remark, a caption, and a step's hint in words.
using Comment = Translations;
using LocalText = Translations;
using HintText = Translations;

/// What a tile shows in place of a view.
struct HintItemDetail {
  Item::Name hintItem = Item::Name::None;
  /// 0 is the item's own picture, and n the nth of its angles, which alone takes the offset.
  int angle = 0;
  int offsetX = 0;
  int offsetY = 0;
  Ref<Animation> hintItemAnim;

  void Describe(Fields& fields);
};

/// One tile.
struct HintDetail {
  HintType::Type hintType = HintType::Type::Mystery;
  /// What is copied. For an answer, the puzzle's own object.
  Ref<SceneObject> hintImage;
  HintItemDetail hintItemDetail;
  /// Pictured on a badge.
  Item::Name useItem = Item::Name::None;
  /// The one door that the copy shows open, by its object or by itself.
  Ref<SceneObject> doorTouch;
  Ref<Door> openDoor;
  /// Found in the copy by their names. For an item, the hands are copied in.
  List<Ref<SceneObject>> hands;
  List<Ref<Image>> images;
  Comment comment;

  bool ShowsItem() const { return hintItemDetail.hintItem != Item::Name::None; }
  bool HasComment() const { return !comment.jp.empty(); }

  void Describe(Fields& fields);
};

/// The tiles of one step.
struct Hint {
  /// Only a label: a step's hint is found by its position.
  float flagID = 0;
  List<HintDetail> hintDetail;

  void Describe(Fields& fields) { fields("flagID", flagID)("hintDetail", hintDetail); }
};

/// A pointing hand that a view carries for its hints. Only their copies show it.
class HintHand final : public Component {
 public:
  void Disappear() { Object().Hide(); }
};

}  // namespace game
