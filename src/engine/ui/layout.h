#pragma once

#include <vector>

#include "engine/ui/screen_component.h"

namespace engine {

/// Places the shown children of its object for as long as it runs. Switched off, it leaves them
/// where they are.
class Layout : public ScreenComponent {
 public:
  /// Kept free at the left and right, and at the top and bottom.
  Vec2 padding;
  /// Where the children go when there is room to spare: (0, 1) is the top left.
  Vec2 alignment{0.5f, 0.5f};

  /// The room that the children and the padding take.
  Vec2 Measure();

  void Describe(Fields& fields) override;
  void Arrange() final;

 protected:
  /// A child and the bottom left corner of its place, from any origin.
  struct Seat {
    SceneObject* child = nullptr;
    Vec2 corner;
  };

 private:
  void WhenEnabled() override { Arrange(); }
  std::vector<Seat> SeatChildren();
  static Rect Span(const std::vector<Seat>& seats);
  virtual void Plan(std::vector<Seat>& seats) const = 0;
};

/// One child after another, each at its own size.
class LineLayout : public Layout {
 public:
  float spacing = 0;

  void Describe(Fields& fields) override;

 protected:
  explicit LineLayout(bool downward) : downward(downward) {}

 private:
  void Plan(std::vector<Seat>& seats) const override;

  bool downward;
};

/// From left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(false) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(true) {}
};

/// Gives every child the size of a cell and fills rows from the top left.
class GridLayout final : public Layout {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  /// With 0, as many as fit the object's width.
  int columns = 0;

  void Describe(Fields& fields) override;

 private:
  void Plan(std::vector<Seat>& seats) const override;
};

/// Sizes its object to the Layout on it, or else to its Text.
class SizeFitter final : public ScreenComponent {
 public:
  bool width = false;
  bool height = true;

  void Describe(Fields& fields) override;
  void Arrange() override;
};

/// Runs the SizeFitter of an object, if it has one that is switched on.
void FitSize(SceneObject& object);

/// Arranges an object and everything below it at once, shown or not. The screen does this for what
/// it shows before each frame; code that reads places sooner, or hidden ones, asks for it.
void LayOut(SceneObject& object);

}  // namespace engine
