#pragma once

#include <compare>

#include "engine/scene/fields.h"

namespace engine {

/// From back to front.
enum class SortingLayer { Default, SideMenu, Front, HintDialog, HintUpDialog };
Choices ChoicesOf(SortingLayer);

/// How far to the front something is drawn. Things of equal depth keep the order of the tree.
struct Depth {
  bool overlay = false;
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  friend constexpr auto operator<=>(const Depth&, const Depth&) = default;
};

}  // namespace engine
