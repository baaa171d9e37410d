#pragma once

#include <optional>

#include "core/item.h"

namespace game {

class Door;
class NeededItemBubble;
class TapAction;

/// A tappable area of a view or an item. It leads to a view, gives an item, takes the selected one
/// or plays an action, for as long as the flags allow.
class TouchManager final : public Component {
 public:
  /// Starts switched off, for a door to switch on.
  bool invalid = false;
  /// The flag it sets; that also becomes one of its remove flags.
  float enableFlagID = 0;
  /// It is on once all of these are set...
  List<float> _needFlagIDs;
  /// (the older form of the same)
  List<int> needFlagIDs;
  /// ...and off once all of these are.
  List<float> removeFlagIDs;

  Item::Name useItemName = Item::Name::None;
  bool remainItemAfterUse = false;
  /// Once all of these are set, an action uses the item up after all.
  List<float> DisableRemainItemAfterUseFlagIDs;
  Item::Name getItemName = Item::Name::None;
  Item::Name removeItemName = Item::Name::None;

  Ref<TapAction> touchAnimation;
  Ref<NeededItemBubble> cloudAnimation;
  /// Where it leads. A view named like the region takes its place.
  Ref<SceneObject> warpID;
  bool goBack = false;
  /// The door that it opens, or that door's object.
  Ref<Door> openTouch;
  Ref<SceneObject> _openTouch;
  /// A tap without the needed item goes to whatever lies behind.
  bool throughTouch = false;

  void OnClickObj();
  void Move();
  void ThroughTouch();

  /// Both are false for an empty list.
  bool CheckNeedFlagIDs() const;
  bool CheckRemoveFlagIDs() const;
  void Appear();
  void Disappear();
  /// Every running region takes or lets by taps as the flags now say, rather than from the next
  /// frame on: a tap that comes in the meantime would be lost.
  static void FollowFlags();

  /// Makes it invisible, or with the debug switch on, tints and labels it by its flags.
  void DebugTouch();
  /// The same for every region below that object.
  static void DebugTouchesBelow(const SceneObject& view);

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenStarted() override;
  void EachFrame() override;

  void LogTheTap() const;
  void PlayAction(void (TouchManager::*completion)());
  void RefuseItem();

  void CompleteItemUse();
  void CompleteAction();
  void GiveAtOnce();
  void UseItemAtOnce();
  void Give() const;
  void TakeAway() const;
  void ReplayLoops() const;

  void ShowDebugLook(Image& picture);
  Ref<SceneObject> AddDebugLabel(std::string text) const;

  std::optional<Item> useItem;
  std::optional<Item> getItem;
  Ref<SoundSource> correctSound;
  Ref<SoundSource> getItemSound;
  Ref<SoundSource> changeSound;
};

/// Lets a region be hit, through its picture or its collider, or lets taps go by it.
void SwitchTaps(const SceneObject& region, bool on);

/// Hands the tap that `region` has just taken to the first thing behind it, as far back as its
/// view.
void PassTapThrough(SceneObject& region);

}  // namespace game
