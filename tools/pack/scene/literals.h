#pragma once

#include "engine/base/color.h"
#include "engine/scene/fields.h"
#include "pack/scene/draft.h"
#include "pack/scene/scene_context.h"

namespace pack {

/// Reads plain values as they are written about one object.
class Literals : public Evaluator {
 public:
  Literals(const SceneContext& context, const Draft& object)
      : Evaluator(context.globals, object.NearestSheet()), context(context), object(object) {}

  double Number(const Value& value) const;
  /// A number that must be in the stage's flag table, or 0.
  double Flag(const Value& value) const;
  int Whole(const Value& value) const;
  int Choice(const Value& value, engine::Choices choices) const;
  /// Two numbers, one for both, or the middle of an element of the object's sheet.
  engine::Vec2 Vector(const Value& value) const;
  engine::Color Colour(const Value& value) const;

  /// The settled value, or the constant that it names.
  Value Named(const Value& value) const;

 private:
  const SceneContext& context;
  const Draft& object;
};

}  // namespace pack
