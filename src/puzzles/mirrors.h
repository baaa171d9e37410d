#pragma once

#include "core/vocabulary.h"
#include "puzzles/sprite_sets.h"

namespace game {

class Rotate;
class Sort;
class Switch;

/// Shows somewhere else what a puzzle shows: on the wall, say, what was done in the close-up.
class Mirror : public Component {
 public:
  /// Finds its parts. The room calls this once the puzzles have their states back.
  virtual void Ready() {}
  /// Runs every frame.
  virtual void Reflect() = 0;

 private:
  void EachFrame() override { Reflect(); }
};

class RotateSupplements final : public Mirror {
 public:
  Ref<Rotate> rotate;
  /// Its child i turns with dial i.
  Ref<SceneObject> rotateImages;

  void ChangeDegree();
  void Reflect() override { ChangeDegree(); }

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;
};

/// The children of the "SortImages" below it show the tray's pieces.
class SortSupplements final : public Mirror, public SpriteSets {
 public:
  Ref<Sort> sort;
  List<Ref<SceneObject>> places;
  /// It shows nothing until these flags are set, nor once that one is.
  List<float> needFlagIDs;
  float removeFlagID = 0;

  void Ready() override;
  void ChangeSprites();
  void Reflect() override { ChangeSprites(); }

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 private:
  Ref<SceneObject> FindImages() const;
};

class SwitchSupplements final : public Mirror, public SpriteSets {
 public:
  /// Scenes call it "switch".
  Ref<Switch> row;
  /// Its child i shows the state of slot i.
  Ref<SceneObject> switchImages;

  void Ready() override;
  void ChangeSprites();
  void Reflect() override { ChangeSprites(); }

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;
};

}  // namespace game
