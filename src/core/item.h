#pragma once

#include <optional>
#include <string_view>

#include "core/vocabulary.h"

namespace game {

class GetItemAction;

/// Another view of an item in the item dialog.
struct Angles {
  /// Empty when a puzzle is shown in its place.
  SpriteRef angle;
  Ref<SceneObject> itemTouch;
  /// Heard when the player turns away from this view.
  ClipRef angleAudio;
  Ref<SoundSource> angleSE;
  Ref<SceneObject> inputAngle;
  bool showBackArrow = false;

  void Describe(Fields& fields);
};

/// Something to carry. A stage lists its templates in ItemListEntity; ItemGenerator makes copies.
struct Item {
  /// What each number stands for is up to the stage.
  // clang-format off
  enum class Name {
    None,
    one, two, three, four, five, six, seven, eight, nine, ten,
    eleven, twelve, thirteen, fourteen, fifteen, sixteen, seventeen, eighteen, nineteen, twenty,
    twentyone, twentytwo, twentythree, twentyfour, twentyfive, twentysix, twentyseven, twentyeight,
    twentynine, thirty,
  };
  // clang-format on

  Name name = Name::None;
  SpriteRef sprite;
  /// These three belong to the item dialog, and come on with the item's own picture.
  Ref<ParticleSystem> particle;
  Ref<SceneObject> itemTouch;
  List<Ref<SceneObject>> itemTouches;
  /// Heard when the player turns away from its own picture.
  ClipRef angleAudio;
  Ref<SoundSource> angleSE;
  List<Angles> angles;
  /// Plays over the dialog as the item is obtained, while its slot shows `beforeSprite`.
  Ref<GetItemAction> getItemAnim;
  SpriteRef beforeSprite;

  void Describe(Fields& fields);
};

Choices ChoicesOf(Item::Name);
/// "one" to "thirty".
std::string_view NameOf(Item::Name name);

class ItemListEntity final : public Component {
 public:
  static inline Instance<ItemListEntity> instance;

  List<Item> itemList;

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override { instance.Claim(this); }
};

class ItemGenerator final : public Component {
 public:
  static inline Instance<ItemGenerator> instance;

  Ref<ItemListEntity> itemListEntity;

  /// A copy of the stage's template with its turning sounds ready. Nothing for None, or for a
  /// number that the stage does not use.
  std::optional<Item> Spawn(Item::Name name);

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override { instance.Claim(this); }

  Ref<SoundSource> TurningSound(const ClipRef& clip);

  /// All copies share one source for each clip.
  List<Ref<SoundSource>> turningSounds;
};

}  // namespace game
