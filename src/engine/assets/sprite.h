#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"

namespace engine {

/// One picture cut from a sheet. It stays encoded until the platform first draws it.
struct Sprite {
  /// The margins that keep their size when the picture is stretched.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  std::string name;
  /// The frame that the picture fills, in its sheet's units: origin in the middle, y up.
  Rect place;
  Border border;
  std::string encoded;

  Vec2 Size() const { return place.Size(); }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
