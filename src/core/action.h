#pragma once

#include <functional>

#include "core/vocabulary.h"

namespace game {

/// The points of one motion path.
struct PathArray {
  List<Vec2> path;

  void Describe(Fields& fields) { fields("path", path); }
};

/// How many of each kind of element a storyboard uses.
struct ElementCounts {
  int images = 0;
  int canvasGroups = 0;
  int transforms = 0;
  int paths = 0;
  int objects = 0;
  int sounds = 0;
};

/// What every scripted action and animation is made of: the things its scene hands it to move,
/// fade and play, and someone to tell when it is over.
class Action : public Component {
 public:
  using OnCompleteDelegate = std::function<void()>;

  /// Most callers assign this after they have started the action, so none may end in the frame it
  /// starts in.
  OnCompleteDelegate onComplete;

  List<Ref<Image>> images;
  List<Ref<CanvasGroup>> canvasGroups;
  List<Ref<SceneObject>> transforms;
  List<PathArray> paths;
  float pathDuration = 0;
  List<Ref<SceneObject>> objects;
  List<Ref<ParticleSystem>> particles;
  List<ClipRef> audios;
  /// A source for each of `audios`, once the action has been made ready.
  List<Ref<SoundSource>> ses;
  /// The poses of `transforms`, for storyboards that put them back.
  List<Vec2> startPositions;
  List<Vec2> startScales;

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

  /// Keeps the flags from showing and hiding `images` while a storyboard fades them.
  void DisableSupplementsManager() { SwitchSupplementsManagers(false); }
  void EnableSupplementsManager() { SwitchSupplementsManagers(true); }

 protected:
  /// Lets the packer tell a stage's author what is missing.
  virtual ElementCounts Needs() const { return {}; }

 public:
  /// Whether it plays by itself in a copy of its view, and so needs stand-ins there for what it
  /// moves outside the copy. Only loops do.
  virtual bool PlaysInACopy() const { return false; }

 protected:
  void Complete() const;

  void RecordStartPoses();
  /// Puts that entry of `transforms` back at its start position, or at that and its start scale.
  void PutBack(int transform) const;
  void PutBackAndRescale(int transform) const;

  /// Joins a fade to the story's last step for each of `images` that is now fully shown or fully
  /// hidden, which turns it into the opposite. The flags lose their hold on all of them.
  void SwapImages(Sequence& story, float seconds);

  /// Fills `ses` with sources among the scene's other sound effects, unless it has some.
  void ReadySharedSounds();
  /// Fills `ses` with sources on the action's own object. The sound switch does not reach those,
  /// so every call brings them in line with it.
  void ReadyOwnSounds();

 private:
  void SwitchSupplementsManagers(bool on);
};

}  // namespace game
