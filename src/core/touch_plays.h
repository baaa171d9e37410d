#pragma once

// The actions that the core starts and hears the end of. It declares what it needs of them; the
// action classes that stages derive from fill them in.

#include <functional>

#include "core/action.h"

namespace game {

/// What a touch region plays for a tap that succeeds. The region readies the pictures, starts it,
/// and applies its effects once it has ended.
class TapAction : public Action {
 public:
  virtual void ReadySE() = 0;
  virtual void Play() = 0;
  /// Called once the storyboard is over, in place of anything told before.
  virtual void WhenOver(std::function<void()> then) = 0;
  /// In the item dialog, hides the dialog's close button while the action plays.
  virtual void HideDialogCloseButton() = 0;
  virtual void InvisibleAnimImage() = 0;
};

/// The bubble in which a touch region shows the item it needs.
class NeededItemBubble : public Component {
 public:
  virtual void Cloud() = 0;
  /// Called once the bubble has gone again, in place of anything told before.
  virtual void WhenOver(std::function<void()> then) = 0;
};

/// What an item plays as it is given, its `getItemAnim`: made ready, shown and built then,
/// whatever the flags. Every loop can serve as one.
class GetItemAction : public Action {
 public:
  virtual void PlayGetItem() = 0;
  /// Called once it is over, in place of anything told before.
  virtual void WhenOver(std::function<void()> then) = 0;
};

}  // namespace game
