#pragma once

#include "core/vocabulary.h"

namespace game {

/// What sparkles or steams while a door is open.
struct DoorParticle {
  List<Ref<ParticleSystem>> particles;
  /// They appear at this opacity and reach the full one after `duration`.
  float defaultAlpha = 0;
  float duration = 0;

  void Describe(Fields& fields);
};

/// Anything that opens and closes: a door, a drawer, a lid, a curtain. It sits on the touch region
/// that toggles it. Doors are not saved, and close when their view is left.
class Door final : public Component {
 public:
  bool open = false;
  /// Its children are what lies behind the door.
  Ref<Image> doorImage;
  /// Without a closed picture, the open one fades in and out instead.
  SpriteRef closeSprite;
  SpriteRef openSprite;
  Ref<CanvasGroup> doorCanvas;
  /// Regions that take taps only while it is open. They must come after it among its siblings.
  List<Ref<SceneObject>> enableTouches;
  DoorParticle doorParticle;
  Ref<SoundSource> doorSound;
  ClipRef se;
  float duration = 0;

  /// The door on that object, or else on its child "openclose".
  static Ref<Door> Of(const SceneObject& object);

  void ReadyDoor();
  void ReadySE();
  /// At once and without a sound.
  void Open();
  void Close();
  /// The player's tap. Another is let fall until this one has been shown.
  void OpenClose();
  bool IsSwinging() const { return swing.IsPlaying(); }
  void AppearParticle();
  /// Refreshes the debug look of the regions behind it.
  void DebugTouches() const;

  void Describe(Fields& fields) override;

 private:
  void EachFrame() override;

  void SwingOpen();
  void SwingShut();
  void FinishShutting();
  void ShowClosed() const;
  void ShowContents() const;
  void SwitchTouches(bool on) const;

  /// The toggle under way. Open and Close end it, or it would undo them as it finished.
  Sequence swing;
};

/// A tap area over a group of doors: it closes the first that is open, or else lets the tap
/// through.
class CloseSwitches final : public Component {
 public:
  List<Ref<Door>> DoorList;

  void Close();

 private:
  void WhenStarted() override;
};

}  // namespace game
